#include "interlude_screen.h"

#include <QFontMetricsF>
#include <array>

#include "config/ui_language.h"
#include "device/udev_rule.h"
#include "kit.h"
#include "resources/art.h"
#include "screen_host.h"

namespace {

constexpr QRect kHintBox(24, 160, 969, 217);

// The hint of one mode, with the label's left edge in the CJK and in the Latin languages.
struct InterludeText {
  LabelText text;
  int cjk_left;
  int latin_left;
};

const std::array<InterludeText, 3> kModeTexts = {{
    {{"Interlude_Label_Hint",
      QT_TRANSLATE_NOOP("Korvo",
                        "Device connection instructions"
                        "\n\n    "
                        "Please follow the steps below to enter the function setting mode:"
                        "\n\n\t"
                        "Step 1. Hold the button VIEW."
                        "\n\t"
                        "Step 2. Connect your Arcade stick to the PC."),
      {"微軟正黑體", 18, true}, {"Arial Black", 14, true}},
     250, 50},
    {{"Interlude_Label_Hint", QT_TRANSLATE_NOOP("Korvo", "Loading   ......"), {"微軟正黑體", 34, true},
      {"Arial Black", 34, true}},
     350, 350},
    {{"Interlude_Label_Hint", QT_TRANSLATE_NOOP("Korvo", "Saving    ......"), {"微軟正黑體", 34, true},
      {"Arial Black", 34, true}},
     350, 350},
}};
// Saving, with the profile being written and the number of them.
const char* const kSavingProgress = QT_TRANSLATE_NOOP("Korvo", "Saving    %1 / %2");

// The sentences of the permission note; %1 is the node, then the rule's name.
const char* const kRefused = QT_TRANSLATE_NOOP("Korvo", "No permission to open the board at %1.");
const char* const kRuleInstalled = QT_TRANSLATE_NOOP("Korvo", "The udev rule %1 is installed; apply it with");
const char* const kRuleMissing =
    QT_TRANSLATE_NOOP("Korvo",
                      "The udev rule %1 is not installed.\nInstall the korvo-arcade package (or copy the rule "
                      "file\nto /etc/udev/rules.d), then run");
const char* const kOrReplug = QT_TRANSLATE_NOOP("Korvo", "or unplug and replug the board.");
// While another program holds the board: %1 names it ("korvo-tavrel-cli backup - (pid 4242)").
const char* const kBoardInUse =
    QT_TRANSLATE_NOOP("Korvo", "The board is in use by %1.\n\nThe tool reads the board as soon as that program ends.");
const char* const kUnknownHolder = QT_TRANSLATE_NOOP("Korvo", "another program");
// The board's node could not be locked: %1 the node, %2 the system's reason.
const char* const kBoardNotLocked =
    QT_TRANSLATE_NOOP("Korvo", "The board at %1 cannot be locked (%2),\nso the tool does not use it. It tries again shortly.");
// Loading, while the whole board is read: the profile being read and the number of them.
const char* const kLoadingProgress = QT_TRANSLATE_NOOP("Korvo", "Loading   %1 / %2");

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

QString PermissionNote(const std::string& node, const std::string& rule_path) {
  const char* rule = rule_path.empty() ? kRuleMissing : kRuleInstalled;
  return Tr(kRefused).arg(QString::fromStdString(node)) + "\n" + Tr(rule).arg(kUdevRuleFileName) + "\n" +
         ApplyCommandLines() + "\n" + Tr(kOrReplug);
}

QString BoardLockNote(const std::string& node, const std::string& holder, const std::string& error) {
  if (!error.empty()) return Tr(kBoardNotLocked).arg(QString::fromStdString(node), QString::fromStdString(error));
  const QString who = holder.empty() ? Tr(kUnknownHolder) : QString::fromStdString(holder);
  return Tr(kBoardInUse).arg(who);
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
  Interlude_Label_Hint->SetText(Tr(mode == Loading ? kLoadingProgress : kSavingProgress).arg(index).arg(count));
  Interlude_Label_Hint->repaint();
}

void InterludeScreen::ShowHint(int mode) {
  const InterludeText& hint = kModeTexts[mode];
  ApplyLabelText(Interlude_Label_Hint, host_.language(), hint.text);
  const QString waiting = mode == Instructions ? host_.BoardLockWaitNote() : QString();
  const QString note = mode == Instructions ? host_.AccessNote() : QString();
  if (!waiting.isEmpty())
    Interlude_Label_Hint->SetText(waiting);  // the instructions give way to who holds the board
  else if (!note.isEmpty())
    Interlude_Label_Hint->SetText(Interlude_Label_Hint->text() + "\n\n" + note);
  const bool cjk = IsCjkLanguage(host_.language());
  Interlude_Label_Hint->setGeometry(HintBox(cjk ? hint.cjk_left : hint.latin_left, *Interlude_Label_Hint));
}
