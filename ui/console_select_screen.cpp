/*
 * Builds the page where a console family and a direction control are picked, and writes each pick
 * straight into the host's model. The constructor makes the controls from the tables below; SetUp
 * then puts them in their starting state for a visit, and a press on a picture changes highlight
 * and model together. Confirm and the way back both leave by requesting an action from the host,
 * and do nothing while one is under way. OfferWayBack has to follow SetUp, which clears the saved
 * choices.
 */
#include "console_select_screen.h"

#include <array>
#include <vector>

#include "config/ui_language.h"
#include "kit.h"
#include "screen_host.h"

namespace {

const QColor kTitleColor(0, 0, 0);
// Replaces the white that kLabels gives the two subtitles, once ApplyLanguage has run.
const QColor kSubtitleColor(255, 236, 200);

// A choice picture: the value it stands for and its two looks.
struct ChoicePicture {
  const char* name;
  int left;
  int top;
  int value;  // its Tag
  const char* highlighted;
  const char* normal;
};

// The values run against the order on screen: the left picture is row 0 but stands for 2, the
// right one is row 2 and stands for 0. Code that looks for a choice must therefore compare values,
// not rows.
const std::array<ChoicePicture, 3> kConsolePictures = {{
    {"ConsoleSelect_Image_Original", 271, 171, 2, "PNG_ORIGINAL_BUTTON_MARK", "PNG_ORIGINAL_BUTTON_NORMAL"},
    {"ConsoleSelect_Image_X360", 436, 171, 1, "PNG_X360_BUTTON_MARK", "PNG_X360_BUTTON_NORMAL"},
    {"ConsoleSelect_Image_X1", 608, 171, 0, "PNG_X1_BUTTON_MARK_3", "PNG_X1_BUTTON_NORMAL_3"},
}};

const std::array<ChoicePicture, 2> kDirectionPictures = {{
    {"ConsoleSelect_Image_DButton", 356, 385, 0, "PNG_D_BUTTON_MARK_2", "PNG_D_BUTTON_NORMAL_2"},
    {"ConsoleSelect_Image_DStick", 520, 385, 1, "PNG_D_STICK_BUTTON_MARK", "PNG_D_STICK_BUTTON_NORMAL"},
}};


// Labels in design order.
const std::array<LabelDesign, 9> kLabels = {{
    {"ConsoleSelect_Label_XOriginal", {271, 313, 150, 66}, kCentred, Qt::white, "Arial Black", 24, false, false},
    {"ConsoleSelect_Label_X360", {436, 313, 150, 66}, kCentred, Qt::white, "Arial Black", 24, false, false},
    {"ConsoleSelect_Label_X1", {608, 313, 150, 66}, kCentred, Qt::white, "Arial Black", 24, false, false},
    // The two direction labels cross over: each names the picture it lies under.
    {"ConsoleSelect_Label_DButton", {520, 532, 150, 33}, kCentredTop, Qt::white, "Arial Black", 24, false, false},
    {"ConsoleSelect_Label_DStick", {356, 532, 150, 33}, kCentredTop, Qt::white, "Arial Black", 24, false, false},
    {"ConsoleSelect_Label_Title1", {200, 56, 617, 65}, kCentred, Qt::black, "微軟正黑體", 21, true, false},
    {"ConsoleSelect_Label_Title2", {10, 278, 225, 33}, Qt::AlignRight | Qt::AlignTop, Qt::white, "Arial", 15, false,
     true},
    {"ConsoleSelect_Label_Title3", {713, 474, 462, 33}, Qt::AlignLeft | Qt::AlignTop, Qt::white, "Arial", 13, false,
     true},
    {"ConsoleSelect_Label_Confirm", {400, 592, 225, 57}, kCentred, Qt::white, "Arial Black", 24, false, false},
}};

// The way back to the main screen, in the free corner above the consoles.
const LabelDesign kHomeCaption = {"ConsoleSelect_Label_Home", {30, 152, 137, 30}, kCentredTop, Qt::white,
                                  "Arial Black", 17};
const LabelText kHomeText = {"ConsoleSelect_Label_Home", QT_TRANSLATE_NOOP("Korvo", "Home"), CjkFont(16),
                             LatinFont(16)};
const ControlText kHomeControl[] = {{"ConsoleSelect_Image_Home", QT_TRANSLATE_NOOP("Korvo", "Home")}};

const char* const kConsoleNameTwoLines = "Xbox One\nSeries X|S";

constexpr LabelFont kLatinChoice = {"Arial Black", 14, false};

// The console names read the same in every language, but go through the translations too, so
// that every text of the screen does.
const std::array<LabelText, 9> kTexts = {{
    {"ConsoleSelect_Label_Title1", QT_TRANSLATE_NOOP("Korvo", "Choose the type of console and panel layout"), CjkFont(20),
     {"Arial", 18, true}},
    {"ConsoleSelect_Label_Title2", QT_TRANSLATE_NOOP("Korvo", "Choose a game console"), CjkFont(10), {"Arial", 10, false}},
    {"ConsoleSelect_Label_Title3", QT_TRANSLATE_NOOP("Korvo", "Select the type of direction control"), CjkFont(10),
     {"Arial", 10, false}},
    {"ConsoleSelect_Label_XOriginal", QT_TRANSLATE_NOOP("Korvo", "Xbox Original"), CjkFont(14), kLatinChoice},
    {"ConsoleSelect_Label_X360", QT_TRANSLATE_NOOP("Korvo", "Xbox 360"), CjkFont(14), kLatinChoice},
    {"ConsoleSelect_Label_X1", QT_TRANSLATE_NOOP("Korvo", "Xbox One\nSeries X|S"), CjkFont(14), kLatinChoice},
    {"ConsoleSelect_Label_DButton", QT_TRANSLATE_NOOP("Korvo", "Stick"), CjkFont(14), kLatinChoice},
    {"ConsoleSelect_Label_DStick", QT_TRANSLATE_NOOP("Korvo", "Button"), CjkFont(14), kLatinChoice},
    {"ConsoleSelect_Label_Confirm", QT_TRANSLATE_NOOP("Korvo", "Confirm"), CjkFont(18), {"Arial Black", 18, false}},
}};

// Colour and top set with the texts; a top of -1 keeps the designed one.
struct TitleStyle {
  const char* name;
  QColor color;
  int cjk_top;
  int latin_top;
};

// A top here replaces the one in kLabels: Title2, designed at 278, moves to 275 in a CJK language
// and to 276 in the others, while Title1 stays at 56.
const std::array<TitleStyle, 3> kTitleStyles = {{
    {"ConsoleSelect_Label_Title1", kTitleColor, -1, -1},
    {"ConsoleSelect_Label_Title2", kSubtitleColor, 275, 276},
    {"ConsoleSelect_Label_Title3", kSubtitleColor, 472, 472},
}};

// Each choice picture is named by the label beneath it (the direction labels cross over).
struct NamedBy {
  const char* picture;
  const char* label;
};
// Follows position, not name: the D button picture at x 356 takes the label at x 356,
// ConsoleSelect_Label_DStick, whose text is "Button". Both names of a row must belong to controls
// on the page, as ApplyLanguage uses what it finds directly.
const std::array<NamedBy, 5> kChoiceNames = {{
    {"ConsoleSelect_Image_Original", "ConsoleSelect_Label_XOriginal"},
    {"ConsoleSelect_Image_X360", "ConsoleSelect_Label_X360"},
    {"ConsoleSelect_Image_X1", "ConsoleSelect_Label_X1"},
    {"ConsoleSelect_Image_DButton", "ConsoleSelect_Label_DStick"},
    {"ConsoleSelect_Image_DStick", "ConsoleSelect_Label_DButton"},
}};

}  // namespace

ConsoleSelectScreen::ConsoleSelectScreen(ScreenHost& host, QWidget* page) : host_(host), page_(page) {
  // Added first, because Qt stacks later siblings above earlier ones and the background must lie
  // under the rest.
  ConsoleSelect_Image_BKG = AddPicture(page, "ConsoleSelect_Image_BKG", 0, 0, "PNG_BKG_4");
  for (size_t i = 0; i < kConsolePictures.size(); ++i) {
    const ChoicePicture& choice = kConsolePictures[i];
    auto* picture = AddPicture(page, choice.name, choice.left, choice.top, choice.normal, choice.value);
    // The choice is taken on the press, while Confirm and Home wait for a click. The picture is
    // the connection's context, but the handler also holds this screen, so the screen must live as
    // long as its pictures.
    QObject::connect(picture, &PictureControl::mouseDown, picture,
                     [this, picture] { PickConsole(picture->Tag); });
    // Row i of the table and entry i here must stay the same picture; HighlightConsole walks both
    // with one index.
    console_pictures_[i] = picture;
  }
  for (size_t i = 0; i < kDirectionPictures.size(); ++i) {
    const ChoicePicture& choice = kDirectionPictures[i];
    auto* picture = AddPicture(page, choice.name, choice.left, choice.top, choice.normal, choice.value);
    QObject::connect(picture, &PictureControl::mouseDown, picture,
                     [this, picture] { PickDirectionType(picture->Tag); });
    direction_pictures_[i] = picture;
  }
  ConsoleSelect_Image_Confirm =
      AddPicture(page, "ConsoleSelect_Image_Confirm", 376, 577, "PNG_CONFIRM_BUTTON_NORMAL");

  // Until SetUp runs ApplyLanguage, each label shows its own object name as text.
  for (const LabelDesign& design : kLabels) AddLabel(page, design)->SetText(design.name);
  confirm_label_ = page->findChild<LabelControl*>("ConsoleSelect_Label_Confirm");
  // The label takes the click; the Confirm picture has no handler of its own.
  QObject::connect(confirm_label_, &LabelControl::clicked, confirm_label_, [this] { OnConfirmClicked(); });

  ConsoleSelect_Image_Home = AddPicture(page, "ConsoleSelect_Image_Home", 40, 30, "PNG_REMAP_HOME");
  QObject::connect(ConsoleSelect_Image_Home, &PictureControl::clicked, ConsoleSelect_Image_Home,
                   [this] { GoBack(); });
  ConsoleSelect_Label_Home = AddLabel(page, kHomeCaption);
  // Has to come after the choice pictures, Confirm and Home exist, since it builds the reading
  // order from them.
  ShowWayBack(false);

  const std::vector<KitControl*> consoles(console_pictures_.begin(), console_pictures_.end());
  const std::vector<KitControl*> directions(direction_pictures_.begin(), direction_pictures_.end());
  // One group for each question: the three consoles, then the two directions.
  KeysOf(page)->groups = {consoles, directions};
  // Can stay set for good: GoBack ignores the key when there is nothing to go back to.
  KeysOf(page)->escape = [this] { GoBack(); };
}

void ConsoleSelectScreen::ShowWayBack(bool shown) {
  ConsoleSelect_Image_Home->setVisible(shown);
  ConsoleSelect_Label_Home->setVisible(shown);
  const std::vector<KitControl*> consoles(console_pictures_.begin(), console_pictures_.end());
  const std::vector<KitControl*> directions(direction_pictures_.begin(), direction_pictures_.end());
  // Home joins the reading order only while it is visible, so a hidden control is not offered
  // there.
  if (shown)
    SetReadingOrder({consoles, directions, {confirm_label_, ConsoleSelect_Image_Home}});
  else
    SetReadingOrder({consoles, directions, {confirm_label_}});
}

void ConsoleSelectScreen::OfferWayBack() {
  // Read from the model, which SetUp leaves alone, so this is the pair from before the visit as
  // long as nothing has been picked yet.
  way_back_ = {host_.model().console_type, host_.model().button_layout_type};
  SetNamedPicture(ConsoleSelect_Image_Home, "PNG_REMAP_HOME");
  ShowWayBack(true);
}

// The choices made here are undone: the main screen shows what it showed before.
void ConsoleSelectScreen::GoBack() {
  // Empty after SetUp alone, as on a first start, so Home and Escape then have no effect.
  if (!way_back_ || host_.ActionUnderWay()) return;
  // Goes through the pick methods so that highlight and model return together: opened with 1 and
  // 0, then changed to 2 and 1, the model holds 1 and 0 again before the action is requested.
  PickConsole(way_back_->first);
  PickDirectionType(way_back_->second);
  host_.RequestAction(ConsoleBack, ConsoleSelect_Image_Home, "PNG_REMAP_HOME_MARK");
}

// The arguments set the highlight but not the model, so they should match what the model holds;
// otherwise confirming without a pick keeps values other than those shown.
void ConsoleSelectScreen::SetUp(int console, int direction) {
  way_back_.reset();
  ShowWayBack(false);
  SetNamedPicture(ConsoleSelect_Image_BKG, "PNG_BKG_4");
  HighlightConsole(console);
  HighlightDirection(direction);
  SetNamedPicture(ConsoleSelect_Image_Confirm, "PNG_CONFIRM_BUTTON_NORMAL");
  // Run at every set-up, so a language changed since the last visit shows here.
  ApplyLanguage();
}

void ConsoleSelectScreen::PickConsole(int value) {
  HighlightConsole(value);
  // Must be 0 to 2, the values in the table: ShowHeader in editing_kit.cpp uses it as an index
  // into ConsoleNames.
  host_.model().console_type = value;
}

void ConsoleSelectScreen::PickDirectionType(int value) {
  HighlightDirection(value);
  host_.model().button_layout_type = value;
}

void ConsoleSelectScreen::OnConfirmClicked() {
  if (host_.ActionUnderWay()) return;
  // Set after the check, so a second click during an action leaves the profile alone, and before
  // the request, so the action finds the first profile selected.
  host_.model().profile_index = 0;
  host_.RequestAction(ConsoleConfirm, ConsoleSelect_Image_Confirm, "PNG_CONFIRM_BUTTON_MARK");
}

void ConsoleSelectScreen::HighlightConsole(int console) {
  // Visits every picture, so the earlier choice loses its highlight in the same pass. For console
  // 1, row 1 is highlighted and rows 0 and 2 turn normal; a value that no row has leaves all three
  // normal.
  for (size_t i = 0; i < kConsolePictures.size(); ++i) {
    const ChoicePicture& choice = kConsolePictures[i];
    SetNamedPicture(console_pictures_[i], choice.value == console ? choice.highlighted : choice.normal);
    console_pictures_[i]->SetChosen(choice.value == console);
  }
}

void ConsoleSelectScreen::HighlightDirection(int direction) {
  for (size_t i = 0; i < kDirectionPictures.size(); ++i) {
    const ChoicePicture& choice = kDirectionPictures[i];
    SetNamedPicture(direction_pictures_[i], choice.value == direction ? choice.highlighted : choice.normal);
    // The chosen state follows the same comparison as the picture, so the two cannot disagree.
    direction_pictures_[i]->SetChosen(choice.value == direction);
  }
}

void ConsoleSelectScreen::ApplyLanguage() {
  const bool cjk = IsCjkLanguage(host_.language());
  for (const LabelText& text : kTexts)
    ApplyLabelText(page_->findChild<LabelControl*>(text.name), host_.language(), text);
  for (const TitleStyle& style : kTitleStyles) {
    auto* label = page_->findChild<LabelControl*>(style.name);
    label->SetColor(style.color);
    const int top = cjk ? style.cjk_top : style.latin_top;
    // Only the top changes, and to a fixed value, so repeated calls do not make the label drift.
    if (top >= 0) label->move(label->x(), top);
  }
  ApplyLabelText(ConsoleSelect_Label_Home, host_.language(), kHomeText);
  ApplyControlTexts(page_, kHomeControl);
  // Comes after the texts are set, because the names are read back from the labels. simplified()
  // turns the line break into a space: "Xbox One Series X|S".
  for (const NamedBy& named : kChoiceNames)
    SetAccessibleNameOnce(page_->findChild<QWidget*>(named.picture),
                          page_->findChild<LabelControl*>(named.label)->text().simplified());
}
