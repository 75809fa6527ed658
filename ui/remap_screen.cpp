/*
 * Edits a working copy of the current profile's key functions in two clicks: ChooseKey picks a
 * key, then Assign gives it a function. The constructor creates the controls once; SetUp copies
 * the profile's keys into the model's edit_keys, and the edits made here change that copy, not the
 * profile. The picked key and the pending-change flag live in the shared EditState, which SetUp
 * does not reset, so it must be fresh by then. The footer buttons only request an action from the
 * host; AllDefault does the actual resetting when it is called.
 */
#include "remap_screen.h"

#include "config/tables.h"
#include "editing_kit.h"
#include "kit.h"
#include "screen_host.h"

namespace {

const QColor kHighlightText = Qt::white;

// A choice picture: objectName, the code it assigns (its Tag), left and top.
struct ChoicePicture {
  const char* name;
  // Also the index into choice_pictures_ and the picture name tables, so it must stay below
  // kKeyCount and be unique; a repeated code would overwrite the earlier picture's pointer.
  ButtonCode code;
  int left;
  int top;
};

// The fourteen key pictures by the code of their key; placed at the saved layout positions on every entry.
constexpr KeyPlace kKeyPictures[] = {
    {"Remap_Image_LSB", 1}, {"Remap_Image_RSB", 2}, {"Remap_Image_DUp", 4},   {"Remap_Image_DRight", 5},
    {"Remap_Image_DDown", 6}, {"Remap_Image_DLeft", 7}, {"Remap_Image_LT", 8}, {"Remap_Image_RT", 9},
    {"Remap_Image_LB", 10}, {"Remap_Image_RB", 11}, {"Remap_Image_Y", 12},    {"Remap_Image_B", 13},
    {"Remap_Image_A", 14},  {"Remap_Image_X", 15},
};

// The sixteen choice pictures in two columns, each with the code it assigns.
constexpr ChoicePicture kChoicePictures[] = {
    {"Remap_Image_Set_DUp", 4, 720, 57},     {"Remap_Image_Set_DDown", 6, 720, 112},
    {"Remap_Image_Set_DLeft", 7, 720, 166},  {"Remap_Image_Set_DRight", 5, 720, 221},
    {"Remap_Image_Set_LB", 10, 720, 275},    {"Remap_Image_Set_LT", 8, 720, 330},
    {"Remap_Image_Set_LSB", 1, 720, 384},    {"Remap_Image_Set_NULL", kNoFunction, 720, 439},
    {"Remap_Image_Set_A", 14, 852, 56},      {"Remap_Image_Set_B", 13, 852, 112},
    {"Remap_Image_Set_X", 15, 852, 166},     {"Remap_Image_Set_Y", 12, 852, 221},
    {"Remap_Image_Set_RB", 11, 852, 275},    {"Remap_Image_Set_RT", 9, 852, 330},
    {"Remap_Image_Set_RSB", 2, 852, 384},    {"Remap_Image_Set_Default", kOwnFunction, 852, 439},
};


const HeaderDesign kHeader = {
    "Remap_Image_BKG",
    "Remap_Image_Logo",
    {57, 57},
    "PNG_REMAP_LOGO",
    {"Remap_Label_Console", {153, 53, 268, 27}, kLeft, kHighlightText, "Arial Black", 19},
    {"Remap_Label_Profile", {380, 55, 270, 27}, kRight, kHighlightText, "Arial Black", 16},
    {"Remap_Label_Function_Hint", {155, 86, 513, 58}, kLeft, kHighlightText, "Arial", 12},
};

// The captions under the two round buttons stay centred on them but are 20 px wider and 6 px
// taller than the buttons' 117 x 24 design, so "All Default" and the Chinese glyphs are not cut.
const FooterDesign kFooter = {
    {"Remap_Image_Home", {52, 572}, "PNG_REMAP_HOME",
     {"Remap_Label_Home", {42, 695, 137, 30}, kCentredTop, kHighlightText, "Arial Black", 17}},
    {"Remap_Image_All_Default", {182, 572}, "PNG_REMAP_ALL_DEFAULT",
     {"Remap_Label_All_Default", {172, 695, 137, 30}, kCentredTop, kHighlightText, "Arial Black", 17}},
    "Remap_Image_Save",
    {744, 595},
    {"Remap_Label_Save", {744, 598, 230, 90}, Qt::AlignCenter, kHighlightText, "Arial Black", 32},
};

// Each name must match an objectName given in kHeader or kFooter, because ApplyLanguage finds the
// label by it.
const LabelText kTexts[] = {
    {"Remap_Label_Function_Hint",
     QT_TRANSLATE_NOOP("Korvo",
                       "1. Click the function-button you want to change.\n2. Click the button-function you want to change."),
     CjkFont(11), LatinFont(10)},
    {"Remap_Label_Home", QT_TRANSLATE_NOOP("Korvo", "Home"), CjkFont(16), LatinFont(16)},
    {"Remap_Label_All_Default", QT_TRANSLATE_NOOP("Korvo", "All Default"), CjkFont(16), LatinFont(16)},
    {"Remap_Label_Save", QT_TRANSLATE_NOOP("Korvo", "Save"), CjkFont(24), LatinFont(24)},
};

const ControlText kControlTexts[] = {
    {"Remap_Image_Home", QT_TRANSLATE_NOOP("Korvo", "Home")},
    {"Remap_Image_All_Default", QT_TRANSLATE_NOOP("Korvo", "All Default")},
};

// %1 is the function's accessible name, or the translated kOwnFunctionChoice for the Default
// choice.
const char* const kChoiceFormat = QT_TRANSLATE_NOOP("Korvo", "Function: %1");
const char* const kOwnFunctionChoice = QT_TRANSLATE_NOOP("Korvo", "default");

// Codes whose choice picture shows that a key sends them now (Default is never sent).
bool HasChoiceMark(int code) { return HasOwnPicture(code) || code == kNoFunction; }

}  // namespace

// The click handlers capture this, and host and edit are kept as references, so the screen must
// live as long as the page can send clicks, and both references as long as the screen.
RemapScreen::RemapScreen(ScreenHost& host, EditState& edit, QWidget* page)
    : host_(host), edit_(edit), page_(page) {
  header_ = AddHeader(page, kHeader);

  for (const KeyPlace& key : kKeyPictures) {
    auto* picture = AddKeyPicture(page, key);
    QObject::connect(picture, &PictureControl::clicked, picture, [this, picture] { ChooseKey(picture->Tag); });
    key_pictures_[key.code] = picture;
  }

  footer_ = AddFooter(
      page, kFooter, [this] { OnHomeClicked(); }, [this] { OnAllDefaultClicked(); }, [this] { OnSaveClicked(); });

  for (const ChoicePicture& choice : kChoicePictures) {
    auto* picture =
        AddPicture(page, choice.name, choice.left, choice.top, RemapSetPictureNames[choice.code], choice.code);
    QObject::connect(picture, &PictureControl::clicked, picture,
                     [this, picture] { Assign(picture->Tag); });
    // Filed by code, not by table row: the second row, code 6, goes to index 6.
    choice_pictures_[choice.code] = picture;
  }
  // Has to follow both loops, since it collects the pointers they store; earlier they would still
  // be null.
  KeysOf(page)->groups = {KeyControls(kKeyPictures, key_pictures_), ChoiceControls()};
}

void RemapScreen::SetUp() {
  Tavrel_Key_Data& model = host_.model();
  const ProfileStatus& profile = model.CurrentProfile();
  // Overwrites whatever an earlier visit left unsaved. The pictures below are drawn from this
  // copy, so it has to come first.
  model.edit_keys = profile.keys;
  model.turbo_speed = kEachKeysOwnSpeed;  // the remap screen changes no speed

  ShowHeader(header_, model, host_.language());

  PlaceKeyPictures(kKeyPictures, key_pictures_, model.layout_positions[model.button_layout_type]);
  RefreshKeyPictures();
  RefreshChoicePictures();

  ShowRoundButtons(footer_);
  ApplyLanguage();
  SetReadingOrder({KeyControls(kKeyPictures, key_pictures_), ChoiceControls(), FooterControls(footer_)});
}

// Walks the table instead of the array, which is ordered by code and holds null where a code has
// no choice.
std::vector<KitControl*> RemapScreen::ChoiceControls() const {
  std::vector<KitControl*> controls;
  for (const ChoicePicture& choice : kChoicePictures) controls.push_back(choice_pictures_[choice.code]);
  return controls;
}

void RemapScreen::ChooseKey(int code) {
  edit_.key_selected = true;
  edit_.selected_key = code;
  // The refreshes clear every mark, so they come before the highlights; the other way round they
  // would wipe the new ones. With key 14 mapped to 13, the marks end up on key picture 14 and
  // choice 13.
  RefreshKeyPictures();
  RefreshChoicePictures();
  const int mapped = host_.model().edit_keys[code].mapped_code;
  HighlightKey(code);
  HighlightChoice(mapped);
}

void RemapScreen::Assign(int code) {
  // Until a key is chosen selected_key is -1, which would index before the start of edit_keys.
  if (!edit_.key_selected) return;
  KeySetting& key = host_.model().edit_keys[edit_.selected_key];
  // Compared before Default is resolved: Default on a key at its own function still counts as a change.
  if (code == key.mapped_code) return;
  // Default is stored as the key's own code, never as 23: for a key whose key_code is 14, choosing
  // 23 stores 14 and choosing 13 stores 13. The mark set below therefore lands on choice 14, not
  // on Default.
  key.mapped_code = code == kOwnFunction ? key.key_code : code;
  // Stays set even if a later choice puts the earlier function back, so Save remains active.
  edit_.changes_pending = true;
  RefreshChoicePictures();
  HighlightChoice(key.mapped_code);
  HighlightKey(edit_.selected_key);
}

// Each picture shows the function its key sends, while its Tag keeps the key's own code, so a
// click still chooses the right key after remapping. Clears the chosen state, so callers highlight
// again afterwards.
void RemapScreen::RefreshKeyPictures() {
  for (const KeyPlace& key : kKeyPictures) {
    PictureControl* picture = key_pictures_[key.code];
    const KeySetting& setting = host_.model().edit_keys[key.code];
    SetNamedPicture(picture, FunctionPictureName(setting.mapped_code));
    ShowKeyTexts(picture, key.code, setting);
    picture->SetChosen(false);
    picture->Tag = key.code;
  }
}

void RemapScreen::RefreshChoicePictures() {
  for (const ChoicePicture& choice : kChoicePictures) {
    PictureControl* picture = choice_pictures_[choice.code];
    SetNamedPicture(picture, RemapSetPictureNames[choice.code]);
    picture->SetChosen(false);
    picture->Tag = choice.code;
  }
}

void RemapScreen::AllDefault() {
  for (KeySetting& key : host_.model().edit_keys) key.mapped_code = key.key_code;  // hidden keys too
  RefreshKeyPictures();
  RefreshChoicePictures();
  // Replaces the whole state: no key is selected and selected_key is -1 again, so choice clicks do
  // nothing until a key is picked. The change counts as pending even if every key was already at
  // its default.
  edit_ = {.changes_pending = true};
}

// The code must be that of a key with a picture here; for others the array entry is null.
void RemapScreen::HighlightKey(int code) {
  SetNamedPicture(key_pictures_[code], FunctionPictureName(host_.model().edit_keys[code].mapped_code, true));
  key_pictures_[code]->SetChosen(true);
}

void RemapScreen::HighlightChoice(int code) {
  // A key may be mapped to a code without a marked form; then no choice is highlighted.
  if (!HasChoiceMark(code)) return;
  SetNamedPicture(choice_pictures_[code], RemapSetMarkPictureNames[code]);
  choice_pictures_[code]->SetChosen(true);
}

void RemapScreen::ApplyLanguage() {
  for (const LabelText& text : kTexts)
    ApplyLabelText(page_->findChild<LabelControl*>(text.name), host_.language(), text);
  ApplyControlTexts(page_, kControlTexts);
  for (const ChoicePicture& choice : kChoicePictures) {
    // Default is named separately because it stands for the chosen key's own function rather than
    // one fixed function.
    const QString function = choice.code == kOwnFunction ? Tr(kOwnFunctionChoice) : FunctionAccessibleName(choice.code);
    SetAccessibleNameOnce(choice_pictures_[choice.code], Tr(kChoiceFormat).arg(function));
  }
}

void RemapScreen::OnHomeClicked() { host_.RequestAction(RemapHome, footer_.home, "PNG_REMAP_HOME_MARK"); }

void RemapScreen::OnAllDefaultClicked() {
  host_.RequestAction(RemapAllDefault, footer_.reset, "PNG_REMAP_ALL_DEFAULT_MARK");
}

void RemapScreen::OnSaveClicked() {
  if (!edit_.changes_pending) return;  // nothing to save: not even the pressed picture
  host_.RequestAction(RemapSave, footer_.save, "PNG_BUTTON_SAVE_MARK");
}
