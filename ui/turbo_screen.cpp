#include "turbo_screen.h"

#include <QLabel>
#include <algorithm>
#include <optional>
#include <utility>

#include "config/tables.h"
#include "editing_kit.h"
#include "kit.h"
#include "screen_host.h"

namespace {

constexpr int kSlowestLevel = 0;
constexpr int kFastestLevel = 4;  // also the level of a stored speed the scale does not know
constexpr int kMixedLevel = -1;   // the turbo keys hold different speeds and the user picked none
const QColor kHighlightText = Qt::white;
const QColor kMoneyGreen(192, 220, 192);

// The fourteen key pictures by the code of their key, in the order they are drawn.
constexpr KeyPlace kKeyPictures[] = {
    {"Turbo_Image_DUp", 4}, {"Turbo_Image_DLeft", 7}, {"Turbo_Image_DDown", 6}, {"Turbo_Image_DRight", 5},
    {"Turbo_Image_X", 15},  {"Turbo_Image_Y", 12},    {"Turbo_Image_A", 14},    {"Turbo_Image_B", 13},
    {"Turbo_Image_RB", 11}, {"Turbo_Image_LB", 10},   {"Turbo_Image_RT", 9},    {"Turbo_Image_LT", 8},
    {"Turbo_Image_RSB", 2}, {"Turbo_Image_LSB", 1},
};


const HeaderDesign kHeader = {
    "Turbo_Image_BKG",
    "Turbo_Image_Logo",
    {58, 55},
    "PNG_TURBO_LOGO",
    {"Turbo_Label_Console", {154, 52, 268, 27}, kLeft, kHighlightText, "Arial Black", 19},
    {"Turbo_Label_Profile", {380, 55, 270, 27}, kRight, kHighlightText, "Arial Black", 16},
    {"Turbo_Label_Function_Hint", {156, 85, 513, 58}, kLeft, kHighlightText, "Arial", 12},
};

// The captions under the two round buttons stay centred on them but are 20 px wider and 6 px
// taller than the design's 117 x 24, so neither language's glyphs are cut.
const FooterDesign kFooter = {
    {"Turbo_Image_Home", {51, 572}, "PNG_REMAP_HOME",
     {"Turbo_Label_Home", {41, 687, 137, 30}, kCentredTop, Qt::white, "Arial Black", 17}},
    {"Turbo_Image_Clean", {182, 572}, "PNG_BUTTON_CLEAN",
     {"Turbo_Label_All_Clean", {172, 687, 137, 30}, kCentredTop, Qt::white, "Arial Black", 17}},
    "Turbo_Image_Save",
    {736, 587},
    {"Turbo_Label_Save", {736, 590, 230, 90}, kCentred, Qt::white, "Arial Black", 32},
};

// Over the legend panel (Image20).
const LabelDesign kLegendLabels[] = {
    {"Turbo_Label_Note", {705, 74, 268, 27}, kCentred, kHighlightText, "Arial Black", 19},
    {"Turbo_Label_TurnOff", {752, 194, 89, 27}, kCentred, kHighlightText, "Arial Black", 19},
    {"Turbo_Label_TurnOn", {847, 194, 89, 27}, kCentred, kHighlightText, "Arial Black", 19},
};

// Over the speed panel (Image1).
const LabelDesign kSpeedLabels[] = {
    {"Turbo_Label_SpeedHint1", {712, 304, 268, 27}, kCentred, kHighlightText, "Arial Black", 19},
    {"Turbo_Label_SpeedValue", {752, 377, 99, 27}, kCentred, kHighlightText, "Arial Black", 19},
    {"Turbo_Label_SpeedHint2", {857, 377, 99, 27}, kCentred, kMoneyGreen, "Arial Black", 16},
};

//: The turbo speed shown when the keys with turbo on run at different speeds.
const char* const kMixedSpeeds = QT_TRANSLATE_NOOP("Korvo", "mixed");

constexpr LabelFont kHitsPerSecond = {"Arial Black", 12, false};  // the same in every language

// The speed on a key with turbo on: a dark tag at the picture's bottom-right, clear of the ring.
constexpr QSize kBadgeSize(28, 17);
constexpr int kBadgePixels = 12;
const char* const kBadgeStyle =
    "QLabel { background: rgba(8, 14, 26, 225); color: white; border: 1px solid rgb(224, 48, 48); border-radius: 6px; }";

const LabelText kTexts[] = {
    {"Turbo_Label_Function_Hint",
     QT_TRANSLATE_NOOP("Korvo",
                       "1.Click the button to turn on or off the turbo function.\n2.Adjust the turbo speed of the buttons."),
     CjkFont(11), LatinFont(10)},
    {"Turbo_Label_Home", QT_TRANSLATE_NOOP("Korvo", "Home"), CjkFont(16), LatinFont(16)},
    {"Turbo_Label_All_Clean", QT_TRANSLATE_NOOP("Korvo", "All Clean"), CjkFont(16), LatinFont(16)},
    {"Turbo_Label_Save", QT_TRANSLATE_NOOP("Korvo", "Save"), CjkFont(24), LatinFont(24)},
    {"Turbo_Label_Note", QT_TRANSLATE_NOOP("Korvo", "Note:"), CjkFont(16), LatinFont(16)},
    {"Turbo_Label_TurnOff", QT_TRANSLATE_NOOP("Korvo", "Turn Off"), CjkFont(16), LatinFont(14)},
    {"Turbo_Label_TurnOn", QT_TRANSLATE_NOOP("Korvo", "Turn On"), CjkFont(16), LatinFont(14)},
    {"Turbo_Label_SpeedHint1", QT_TRANSLATE_NOOP("Korvo", "Speed Select"), CjkFont(16), LatinFont(16)},
    {"Turbo_Label_SpeedHint2", QT_TRANSLATE_NOOP("Korvo", "Hit/Sec."), kHitsPerSecond, kHitsPerSecond},
};

const ControlText kControlTexts[] = {
    {"Turbo_Image_Home", QT_TRANSLATE_NOOP("Korvo", "Home")},
    {"Turbo_Image_Clean", QT_TRANSLATE_NOOP("Korvo", "All Clean")},
    {"Turbo_Image_SpeedAdd", QT_TRANSLATE_NOOP("Korvo", "Turbo speed up"), QT_TRANSLATE_NOOP("Korvo", "Faster turbo")},
    {"Turbo_Image_SpeedDec", QT_TRANSLATE_NOOP("Korvo", "Turbo speed down"),
     QT_TRANSLATE_NOOP("Korvo", "Slower turbo")},
};

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The level of a stored speed on the scale; a speed the scale does not know counts as the fastest.
int LevelOf(int32_t speed) {
  const auto* found = std::find(TurboSpeedValues.begin(), TurboSpeedValues.end(), speed);
  return found == TurboSpeedValues.end() ? kFastestLevel : int(found - TurboSpeedValues.begin());
}

// The slowest and the fastest level the shown turbo keys hold.
std::pair<int, int> TurboKeysLevels(const std::array<KeySetting, kKeyCount>& keys) {
  int slowest = kFastestLevel, fastest = kSlowestLevel;
  for (int k = 0; k < kKeyCount; ++k) {
    if (!IsTurboKey(keys, k)) continue;
    slowest = std::min(slowest, LevelOf(keys[k].turbo_speed));
    fastest = std::max(fastest, LevelOf(keys[k].turbo_speed));
  }
  return {slowest, fastest};
}

}  // namespace

TurboScreen::TurboScreen(ScreenHost& host, EditState& edit, QWidget* page)
    : host_(host), edit_(edit), page_(page) {
  header_ = AddHeader(page, kHeader);

  for (const KeyPlace& key : kKeyPictures) {
    auto* picture = AddKeyPicture(page, key);
    QObject::connect(picture, &PictureControl::clicked, picture, [this, picture] { ToggleTurbo(picture->Tag); });
    key_pictures_[key.code] = picture;
    auto* badge = new QLabel(picture);
    badge->setObjectName(QString::fromLatin1(key.name) + "_Speed");
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);  // a click on it is a click on the key
    badge->setAlignment(Qt::AlignCenter);
    badge->setStyleSheet(QString::fromLatin1(kBadgeStyle));
    badge->setFont(LabelFontOf("Arial Black", kBadgePixels, false));
    badge->resize(kBadgeSize);
    badge->hide();
    speed_badges_[key.code] = badge;
  }

  footer_ = AddFooter(
      page, kFooter, [this] { OnHomeClicked(); }, [this] { OnCleanClicked(); }, [this] { OnSaveClicked(); });

  AddPicture(page, "Image20", 712, 52, FormPicture("Image20"));
  for (const LabelDesign& design : kLegendLabels) AddLabel(page, design);

  AddPicture(page, "Image1", 719, 280, FormPicture("Image1"));
  for (const LabelDesign& design : kSpeedLabels) AddLabel(page, design);
  Turbo_Label_SpeedValue = page->findChild<LabelControl*>("Turbo_Label_SpeedValue");

  Turbo_Image_SpeedAdd = AddPicture(page, "Turbo_Image_SpeedAdd", 740, 440, "PNG_TURBO_ADD");
  QObject::connect(Turbo_Image_SpeedAdd, &PictureControl::clicked, Turbo_Image_SpeedAdd,
                   [this] { OnSpeedUpClicked(); });
  Turbo_Image_SpeedDec = AddPicture(page, "Turbo_Image_SpeedDec", 854, 440, "PNG_TURBO_DEC");
  QObject::connect(Turbo_Image_SpeedDec, &PictureControl::clicked, Turbo_Image_SpeedDec,
                   [this] { OnSpeedDownClicked(); });
  KeysOf(page)->groups = {KeyControls(kKeyPictures, key_pictures_), {Turbo_Image_SpeedAdd, Turbo_Image_SpeedDec}};
}

void TurboScreen::SetUp() {
  Tavrel_Key_Data& model = host_.model();
  const ProfileStatus& profile = model.CurrentProfile();
  model.edit_keys = profile.keys;
  // The speed the turbo keys hold (key 23's when none has turbo on); when they differ, a save
  // keeps each key's own speed until a speed is picked.
  const std::optional<int32_t> speed = TurboKeysSpeed(profile.keys);
  ShowSpeedLevel(speed ? LevelOf(*speed) : kMixedLevel);  // an unknown speed becomes the fastest

  ShowHeader(header_, model, host_.language());
  SetNamedPicture(Turbo_Image_SpeedAdd, "PNG_TURBO_ADD");
  SetNamedPicture(Turbo_Image_SpeedDec, "PNG_TURBO_DEC");

  PlaceKeyPictures(kKeyPictures, key_pictures_, model.layout_positions[model.button_layout_type]);
  DrawAllKeys();

  ShowRoundButtons(footer_);
  ApplyLanguage();
  SetReadingOrder({KeyControls(kKeyPictures, key_pictures_), {Turbo_Image_SpeedAdd, Turbo_Image_SpeedDec},
                   FooterControls(footer_)});
}

void TurboScreen::DrawKey(PictureControl* picture, int code) {
  const KeySetting& key = host_.model().edit_keys[code];
  SetKeyPicture(picture, FunctionPictureName(key.mapped_code), key.turbo_on);
  const QString speed = KeySpeedShown(key);
  ShowKeyTexts(picture, code, key, speed);
  picture->Tag = code;
  QLabel* badge = speed_badges_[code];
  badge->setText(speed);
  badge->move(picture->width() - kBadgeSize.width(), picture->height() - kBadgeSize.height());
  badge->setVisible(key.turbo_on);
}

QString TurboScreen::KeySpeedShown(const KeySetting& key) const {
  const int level = edit_.turbo_speed_level == kMixedLevel ? LevelOf(key.turbo_speed) : edit_.turbo_speed_level;
  return Text(TurboSpeedLabels[level]);
}

void TurboScreen::DrawAllKeys() {
  for (const KeyPlace& key : kKeyPictures) DrawKey(key_pictures_[key.code], key.code);
}

void TurboScreen::ToggleTurbo(int code) {
  edit_.changes_pending = true;
  edit_.selected_key = code;
  KeySetting& key = host_.model().edit_keys[code];
  key.turbo_on = !key.turbo_on;
  // With mixed speeds the save keeps each key's own: one off the scale gets the speed shown on it.
  if (key.turbo_on && edit_.turbo_speed_level == kMixedLevel) key.turbo_speed = TurboSpeedValues[LevelOf(key.turbo_speed)];
  DrawAllKeys();
}

void TurboScreen::Clean() {
  for (KeySetting& key : host_.model().edit_keys) key.turbo_on = false;  // hidden keys too
  DrawAllKeys();
  edit_.key_selected = false;
  edit_.changes_pending = true;
  edit_.selected_key = -1;
}

// A press at either end of the scale changes nothing but still counts as a change. From mixed
// speeds, faster picks the fastest speed a turbo key holds and slower the slowest.
void TurboScreen::SpeedUp() {
  edit_.changes_pending = true;
  if (edit_.turbo_speed_level == kMixedLevel) return ShowSpeedLevel(TurboKeysLevels(host_.model().edit_keys).second);
  if (edit_.turbo_speed_level >= kFastestLevel) return;
  ShowSpeedLevel(edit_.turbo_speed_level + 1);
}

void TurboScreen::SpeedDown() {
  edit_.changes_pending = true;
  if (edit_.turbo_speed_level == kMixedLevel) return ShowSpeedLevel(TurboKeysLevels(host_.model().edit_keys).first);
  if (edit_.turbo_speed_level <= kSlowestLevel) return;
  ShowSpeedLevel(edit_.turbo_speed_level - 1);
}

void TurboScreen::ShowSpeedLevel(int level) {
  edit_.turbo_speed_level = level;
  const bool mixed = level == kMixedLevel;
  Turbo_Label_SpeedValue->SetText(mixed ? Tr(kMixedSpeeds) : Text(TurboSpeedLabels[level]));
  host_.model().turbo_speed = mixed ? kEachKeysOwnSpeed : TurboSpeedValues[level];
  DrawAllKeys();  // each turbo key shows the speed it gets
}

void TurboScreen::ApplyLanguage() {
  for (const LabelText& text : kTexts)
    ApplyLabelText(page_->findChild<LabelControl*>(text.name), host_.language(), text);
  ApplyControlTexts(page_, kControlTexts);
}

void TurboScreen::OnHomeClicked() { host_.RequestAction(TurboHome, footer_.home, "PNG_REMAP_HOME_MARK"); }

void TurboScreen::OnCleanClicked() {
  host_.RequestAction(TurboClean, footer_.reset, "PNG_BUTTON_CLEAN_MARK");
}

void TurboScreen::OnSpeedUpClicked() {
  host_.RequestAction(TurboSpeedUp, Turbo_Image_SpeedAdd, "PNG_TURBO_ADD_MARK");
}

void TurboScreen::OnSpeedDownClicked() {
  host_.RequestAction(TurboSpeedDown, Turbo_Image_SpeedDec, "PNG_TURBO_DEC_MARK");
}

void TurboScreen::OnSaveClicked() {
  if (!edit_.changes_pending) return;  // nothing to save: not even the pressed picture
  host_.RequestAction(TurboSave, footer_.save, "PNG_BUTTON_SAVE_MARK");
}
