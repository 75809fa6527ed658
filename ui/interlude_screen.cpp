#include "interlude_screen.h"

#include <QFontMetricsF>
#include <array>

#include "device/udev_rule.h"
#include "kit.h"
#include "resources/art.h"
#include "screen_host.h"

namespace {

constexpr QRect kHintBox(24, 160, 969, 217);

// The hint of one mode in both languages, with the label's left edge in each.
struct InterludeText {
  LabelText text;
  int zh_left;
  int en_left;
};

const std::array<InterludeText, 3> kModeTexts = {{
    {{"Interlude_Label_Hint",
      "設備連接說明"
      "\n\n        "
      "請按照以下步驟進入功能設定模式："
      "\n\n\t"
      "步驟1.按住VIEW按鈕。"
      "\n\t"
      "步驟2.將您的大搖台連接至PC。",
      {"微軟正黑體", 18, true},
      "Device connection instructions"
      "\n\n    "
      "Please follow the steps below to enter the function setting mode:"
      "\n\n\t"
      "Step 1. Hold the button VIEW."
      "\n\t"
      "Step 2. Connect your Arcade stick to the PC.",
      {"Arial Black", 14, true}},
     250, 50},
    {{"Interlude_Label_Hint", "Loading   ......", {"微軟正黑體", 34, true}, "Loading   ......", {"Arial Black", 34, true}},
     350, 350},
    {{"Interlude_Label_Hint", "Saving    ......", {"微軟正黑體", 34, true}, "Saving    ......", {"Arial Black", 34, true}},
     350, 350},
}};

// The sentences of the permission note in one language; %1 is the node, then the rule's name.
struct PermissionTexts {
  const char* refused;
  const char* rule_installed;
  const char* rule_missing;
  const char* or_replug;
};
const PermissionTexts kPermissionChinese = {
    "無權開啟位於 %1 的設備。",
    "udev 規則 %1 已安裝，請執行以下指令套用：",
    "udev 規則 %1 尚未安裝。\n請安裝 korvo-arcade 套件（或將規則檔複製到\n/etc/udev/rules.d），然後執行：",
    "或重新插拔設備。",
};
const PermissionTexts kPermissionEnglish = {
    "No permission to open the board at %1.",
    "The udev rule %1 is installed; apply it with",
    "The udev rule %1 is not installed.\nInstall the korvo-arcade package (or copy the rule file\nto /etc/udev/rules.d), then run",
    "or unplug and replug the board.",
};
// While another program holds the board: %1 names it ("korvo-tavrel-cli backup - (pid 4242)").
const Bilingual kBoardInUse = {"設備正由 %1 使用中。\n\n該程式結束後，本工具會自動讀取設備。",
                               "The board is in use by %1.\n\nThe tool reads the board as soon as that program ends."};
const Bilingual kUnknownHolder = {"另一個程式", "another program"};
// The board's node could not be locked: %1 the node, %2 the system's reason.
const Bilingual kBoardNotLocked = {"無法鎖定位於 %1 的設備（%2），\n因此本工具不使用它。稍後會再試一次。",
                                   "The board at %1 cannot be locked (%2),\nso the tool does not use it. It tries again shortly."};

// The command, indented, on two lines: one line is wider than the page in the hint's font.
QString ApplyCommandLines() {
  return "    " + QString::fromUtf8(kUdevApplyCommand).replace("&& ", "&&\n    ");
}

// The designed box, made taller about its centre when the text has more lines than it holds,
// then with a line to spare: some glyphs of the stand-in fonts reach past their line's box.
// It never reaches up over the background's badge; growing downwards instead.
QRect HintBox(int left, const LabelControl& label) {
  const int lines = label.text().count('\n') + 1;
  const qreal spacing = QFontMetricsF(label.font()).lineSpacing();
  const int needed = lines * spacing > kHintBox.height() ? qCeil((lines + 1) * spacing) : 0;
  const int grow = qMax(0, needed - kHintBox.height());
  const int top = qMax(kHintBox.top() - grow / 2, qCeil(art::kInterludeBadge.bottom()));
  return QRect(left, qMin(top, kHintBox.top()), kHintBox.width(), kHintBox.height() + grow);
}

}  // namespace

QString PermissionNote(int ui_language, const std::string& node, const std::string& rule_path) {
  const PermissionTexts& texts = ui_language == 1 ? kPermissionChinese : kPermissionEnglish;
  const char* rule = rule_path.empty() ? texts.rule_missing : texts.rule_installed;
  return QString::fromUtf8(texts.refused).arg(QString::fromStdString(node)) + "\n" +
         QString::fromUtf8(rule).arg(kUdevRuleFileName) + "\n" + ApplyCommandLines() + "\n" +
         QString::fromUtf8(texts.or_replug);
}

QString BoardLockNote(int ui_language, const std::string& node, const std::string& holder, const std::string& error) {
  if (!error.empty()) {
    return InLanguage(ui_language, kBoardNotLocked).arg(QString::fromStdString(node), QString::fromStdString(error));
  }
  const QString who = holder.empty() ? InLanguage(ui_language, kUnknownHolder) : QString::fromStdString(holder);
  return InLanguage(ui_language, kBoardInUse).arg(who);
}

InterludeScreen::InterludeScreen(ScreenHost& host, QWidget* page) : host_(host), page_(page) {
  Interlude_Image_BKG = AddPicture(page, "Interlude_Image_BKG", 0, 0, "PNG_INTERLUDE_BKG");
  Interlude_Label_Hint =
      AddLabel(page, {"Interlude_Label_Hint", kHintBox, Qt::AlignLeft | Qt::AlignVCenter, Qt::white});
  Interlude_Label_Hint->SetText("Interlude_Label_Hint");
}

void InterludeScreen::SetUp(int mode) {
  SetNamedPicture(Interlude_Image_BKG, "PNG_INTERLUDE_BKG");
  if (mode >= 0 && mode < int(kModeTexts.size())) ShowHint(mode);
}

void InterludeScreen::ShowProgress(int mode, int index, int count) {
  ShowHint(mode);
  Interlude_Label_Hint->SetText(QString(mode == Loading ? "Loading   %1 / %2" : "Saving    %1 / %2").arg(index).arg(count));
  Interlude_Label_Hint->repaint();
}

void InterludeScreen::ShowHint(int mode) {
  const InterludeText& hint = kModeTexts[mode];
  const bool chinese = host_.language() == 1;
  ApplyLabelText(Interlude_Label_Hint, host_.language(), hint.text);
  const QString waiting = mode == Instructions ? host_.BoardLockWaitNote() : QString();
  const QString note = mode == Instructions ? host_.AccessNote() : QString();
  if (!waiting.isEmpty())
    Interlude_Label_Hint->SetText(waiting);  // the instructions give way to who holds the board
  else if (!note.isEmpty())
    Interlude_Label_Hint->SetText(Interlude_Label_Hint->text() + "\n\n" + note);
  Interlude_Label_Hint->setGeometry(HintBox(chinese ? hint.zh_left : hint.en_left, *Interlude_Label_Hint));
}
