#include "remap_screen.h"

#include <QStackedWidget>

#include "app/form1.h"
#include "config/codepage.h"
#include "config/tables.h"
#include "kit.h"

namespace {

constexpr int kPageIndex = 3;
const QColor kHighlightText = Qt::white;

// A choice picture: objectName, the code it assigns (its Tag), left and top.
struct ChoicePicture {
  const char* name;
  ButtonCode code;
  int left;
  int top;
};

// The fourteen key pictures by the code of their key; placed at the saved layout positions on every entry.
struct KeyPlace {
  const char* name;
  ButtonCode code;
};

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

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment kCentredTop = Qt::AlignHCenter | Qt::AlignTop;

const LabelDesign kHeaderLabels[] = {
    {"Remap_Label_Console", {153, 53, 268, 27}, kLeft, kHighlightText, "Arial Black", 19},
    {"Remap_Label_Profile", {380, 55, 270, 27}, kRight, kHighlightText, "Arial Black", 16},
    {"Remap_Label_Function_Hint", {155, 86, 513, 58}, kLeft, kHighlightText, "Arial", 12},
};

// The captions under the two round buttons stay centred on them but are 20 px wider and 6 px
// taller than the buttons' 117 x 24 design, so "All Default" and the Chinese glyphs are not cut.
const LabelDesign kButtonLabels[] = {
    {"Remap_Label_Home", {42, 695, 137, 30}, kCentredTop, kHighlightText, "Arial Black", 17},
    {"Remap_Label_All_Default", {172, 695, 137, 30}, kCentredTop, kHighlightText, "Arial Black", 17},
};

const LabelDesign kSaveLabel = {"Remap_Label_Save", {744, 598, 230, 90}, Qt::AlignCenter, kHighlightText,
                                "Arial Black", 32};

constexpr LabelFont kChinese(int points) { return {"微軟正黑體", points, true}; }
constexpr LabelFont kEnglish(int points) { return {"Arial Black", points, false}; }

const LabelText kTexts[] = {
    {"Remap_Label_Function_Hint", "1.點擊要更改的功能按鈕。\n2.點擊要更改的按鈕功能。", kChinese(11),
     "1. Click the function-button you want to change.\n2. Click the button-function you want to change.",
     kEnglish(10)},
    {"Remap_Label_Home", "回主頁", kChinese(16), "Home", kEnglish(16)},
    {"Remap_Label_All_Default", "默認設定", kChinese(16), "All Default", kEnglish(16)},
    {"Remap_Label_Save", "儲存", kChinese(24), "Save", kEnglish(24)},
};

// Codes whose choice picture shows that a key sends them now (Default is never sent).
bool HasChoiceMark(int code) { return HasOwnPicture(code) || code == kNoFunction; }

}  // namespace

RemapScreen::RemapScreen(TForm1& form, QWidget* page) : form_(form), page_(page) {
  Remap_Image_BKG = AddPicture(page, "Remap_Image_BKG", 0, 0, "PNG_MAIN_BKG");
  Remap_Image_Logo = AddPicture(page, "Remap_Image_Logo", 57, 57, "PNG_REMAP_LOGO");
  Remap_Label_Console = AddLabel(page, kHeaderLabels[0]);
  Remap_Label_Profile = AddLabel(page, kHeaderLabels[1]);
  AddLabel(page, kHeaderLabels[2]);

  for (const KeyPlace& key : kKeyPictures) {
    const Position at = DefaultLayoutPositions[0][key.code];
    auto* picture = AddPicture(page, key.name, at.x, at.y, ButtonPictureNames[key.code], key.code);
    QObject::connect(picture, &PictureControl::clicked, picture, [this, picture] { Remap_Image_DLeftClick(picture); });
    key_pictures_[key.code] = picture;
  }

  Remap_Image_Home = AddPicture(page, "Remap_Image_Home", 52, 572, "PNG_REMAP_HOME");
  QObject::connect(Remap_Image_Home, &PictureControl::clicked, Remap_Image_Home, [this] { Remap_Image_HomeClick(); });
  Remap_Image_All_Default = AddPicture(page, "Remap_Image_All_Default", 182, 572, "PNG_REMAP_ALL_DEFAULT");
  QObject::connect(Remap_Image_All_Default, &PictureControl::clicked, Remap_Image_All_Default,
                   [this] { Remap_Image_All_DefaultClick(); });
  for (const LabelDesign& design : kButtonLabels) AddLabel(page, design);

  Remap_Image_Save = AddPicture(page, "Remap_Image_Save", 744, 595, "PNG_BUTTON_SAVE");
  LabelControl* save = AddLabel(page, kSaveLabel);
  QObject::connect(save, &LabelControl::clicked, save, [this] { Remap_Label_SaveClick(); });

  for (const ChoicePicture& choice : kChoicePictures) {
    auto* picture =
        AddPicture(page, choice.name, choice.left, choice.top, RemapSetPictureNames[choice.code], choice.code);
    QObject::connect(picture, &PictureControl::clicked, picture,
                     [this, picture] { Remap_Image_Set_DUpClick(picture); });
    choice_pictures_[choice.code] = picture;
  }
}

void RemapScreen::SetUp() {
  form_.Timer1->stop();
  Tavrel_Key_Data& model = form_.model;
  const ProfileStatus& profile = model.CurrentProfile();
  for (int k = 0; k < kKeyCount; ++k) {
    model.edit_keys[k] = profile.keys[k];
    model.turbo_speed = profile.keys[k].turbo_speed;  // ends as key 23's speed
  }

  SetNamedPicture(Remap_Image_BKG, "PNG_MAIN_BKG");
  SetNamedPicture(Remap_Image_Logo, "PNG_REMAP_LOGO");
  Remap_Label_Console->SetText(QString::fromUtf8(ConsoleNames[model.console_type].data(),
                                                 qsizetype(ConsoleNames[model.console_type].size())));
  Remap_Label_Profile->SetText(QString::fromStdString(NarrowToUtf8(profile.profile_name, form_.UiLanguage)));

  const LayoutPositions& positions = model.layout_positions[model.button_layout_type];
  for (const KeyPlace& key : kKeyPictures) key_pictures_[key.code]->move(positions[key.code].x, positions[key.code].y);
  RefreshKeyPictures();
  RefreshChoicePictures();

  SetNamedPicture(Remap_Image_Home, "PNG_REMAP_HOME");
  SetNamedPicture(Remap_Image_All_Default, "PNG_REMAP_ALL_DEFAULT");
  ApplyLanguage();

  form_.key_selected = false;
  form_.changes_pending = false;
  form_.selected_key = -1;
  form_.PageControl1->setCurrentIndex(kPageIndex);
}

void RemapScreen::ChooseKey(int code) {
  form_.key_selected = true;
  form_.selected_key = code;
  RefreshKeyPictures();
  RefreshChoicePictures();
  const int mapped = form_.model.edit_keys[code].mapped_code;
  HighlightKey(code);
  HighlightChoice(mapped);
}

void RemapScreen::Assign(int code) {
  if (!form_.key_selected) return;
  KeySetting& key = form_.model.edit_keys[form_.selected_key];
  // Compared before Default is resolved: Default on a key at its own function still counts as a change.
  if (code == key.mapped_code) return;
  key.mapped_code = code == kOwnFunction ? key.key_code : code;
  form_.changes_pending = true;
  RefreshChoicePictures();
  HighlightChoice(key.mapped_code);
  HighlightKey(form_.selected_key);
}

void RemapScreen::RefreshKeyPictures() {
  for (const KeyPlace& key : kKeyPictures) {
    PictureControl* picture = key_pictures_[key.code];
    SetNamedPicture(picture, ButtonPictureNames[ShownCode(form_.model.edit_keys[key.code].mapped_code)]);
    picture->Tag = key.code;
  }
}

void RemapScreen::RefreshChoicePictures() {
  for (const ChoicePicture& choice : kChoicePictures) {
    PictureControl* picture = choice_pictures_[choice.code];
    SetNamedPicture(picture, RemapSetPictureNames[choice.code]);
    picture->Tag = choice.code;
  }
}

void RemapScreen::AllDefault() {
  for (KeySetting& key : form_.model.edit_keys) key.mapped_code = key.key_code;  // hidden keys too
  RefreshKeyPictures();
  RefreshChoicePictures();
  form_.key_selected = false;
  form_.changes_pending = true;
  form_.selected_key = -1;
}

void RemapScreen::HighlightKey(int code) {
  SetNamedPicture(key_pictures_[code], ButtonMarkPictureNames[ShownCode(form_.model.edit_keys[code].mapped_code)]);
}

void RemapScreen::HighlightChoice(int code) {
  if (HasChoiceMark(code)) SetNamedPicture(choice_pictures_[code], RemapSetMarkPictureNames[code]);
}

void RemapScreen::ApplyLanguage() {
  for (const LabelText& text : kTexts)
    ApplyLabelText(page_->findChild<LabelControl*>(text.name), form_.UiLanguage, text);
}

void RemapScreen::Remap_Image_DLeftClick(PictureControl* sender) { ChooseKey(sender->Tag); }

void RemapScreen::Remap_Image_Set_DUpClick(PictureControl* sender) { Assign(sender->Tag); }

void RemapScreen::Remap_Image_HomeClick() { form_.RequestAction(RemapHome, Remap_Image_Home, "PNG_REMAP_HOME_MARK"); }

void RemapScreen::Remap_Image_All_DefaultClick() {
  form_.RequestAction(RemapAllDefault, Remap_Image_All_Default, "PNG_REMAP_ALL_DEFAULT_MARK");
}

void RemapScreen::Remap_Label_SaveClick() {
  if (!form_.changes_pending) return;  // nothing to save: not even the pressed picture
  form_.RequestAction(RemapSave, Remap_Image_Save, "PNG_BUTTON_SAVE_MARK");
}
