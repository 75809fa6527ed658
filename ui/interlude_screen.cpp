#include "interlude_screen.h"

#include <QFontMetricsF>
#include <QStackedWidget>
#include <array>

#include "app/form1.h"
#include "kit.h"

namespace {

constexpr int kPageIndex = 0;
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

// Added under the instructions when the board is present but this user may not open it.
// Broken in two lines so that it fits the page from the label's left edge.
const LabelText kNoAccessLine = {
    "Interlude_Label_Hint", "已找到設備，但沒有存取權限：\n請參閱 README 的「Permissions」一節。", {},
    "The board was found but cannot be opened (no permission):\nsee \"Permissions\" in the README.", {}};

// The designed box, made taller about its centre when the text has more lines than it holds.
QRect HintBox(int left, const LabelControl& label) {
  const int lines = label.text().count('\n') + 1;
  const int needed = qCeil(lines * QFontMetricsF(label.font()).lineSpacing());
  const int grow = qMax(0, needed - kHintBox.height());
  return QRect(left, kHintBox.top() - grow / 2, kHintBox.width(), kHintBox.height() + grow);
}

}  // namespace

InterludeScreen::InterludeScreen(TForm1& form, QWidget* page) : form_(form), page_(page) {
  Interlude_Image_BKG = AddPicture(page, "Interlude_Image_BKG", 0, 0, "PNG_INTERLUDE_BKG");
  Interlude_Label_Hint =
      AddLabel(page, {"Interlude_Label_Hint", kHintBox, Qt::AlignLeft | Qt::AlignVCenter, Qt::white});
  Interlude_Label_Hint->SetText("Interlude_Label_Hint");
}

void InterludeScreen::SetUp(int mode) {
  SetNamedPicture(Interlude_Image_BKG, "PNG_INTERLUDE_BKG");
  if (mode >= 0 && mode < int(kModeTexts.size())) ShowHint(mode);
  form_.PageControl1->setCurrentIndex(kPageIndex);
}

void InterludeScreen::ShowProgress(int index, int count) {
  ShowHint(Saving);
  Interlude_Label_Hint->SetText(QString("Saving    %1 / %2").arg(index).arg(count));
  Interlude_Label_Hint->repaint();
}

void InterludeScreen::ShowHint(int mode) {
  const InterludeText& hint = kModeTexts[mode];
  const bool chinese = form_.UiLanguage == 1;
  ApplyLabelText(Interlude_Label_Hint, form_.UiLanguage, hint.text);
  if (mode == Instructions && form_.board_status == OpenStatus::NoAccess)
    Interlude_Label_Hint->SetText(Interlude_Label_Hint->text() + "\n\n" +
                                  QString::fromUtf8(chinese ? kNoAccessLine.zh : kNoAccessLine.en));
  Interlude_Label_Hint->setGeometry(HintBox(chinese ? hint.zh_left : hint.en_left, *Interlude_Label_Hint));
}
