#include "main_screen.h"

#include <QAccessible>
#include <QDir>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <vector>

#include "config/codepage.h"
#include "config/tables.h"
#include "editing_kit.h"
#include "kit.h"
#include "screen_host.h"

namespace {

const QColor kHighlightText = Qt::white;
const QColor kWindowText = Qt::black;

// The picture buttons that lead somewhere: normal and pressed picture, and the action requested.
struct FunctionButton {
  const char* name;
  int left;
  int top;
  const char* normal;
  const char* pressed;
  PageAction action;
};

enum ButtonIndex { Remap, Turbo, Expro, Import, Layout, Save, Edit };

const std::array<FunctionButton, 7> kButtons = {{
    {"Main_Image_Remap", 52, 572, "PNG_BUTTON_REMAP", "PNG_BUTTON_REMAP_MARK", OpenRemap},
    {"Main_Image_Turbo", 180, 572, "PNG_BUTTON_TURBO", "PNG_BUTTON_TURBO_MARK", OpenTurbo},
    // Export shows the "IMPORT" pair and Import the "EXPRO" pair.
    {"Main_Image_Expro", 310, 572, "PNG_BUTTON_IMPORT", "PNG_BUTTON_IMPORT_MARK", ExportProfile},
    {"Main_Image_Import", 440, 572, "PNG_BUTTON_EXPRO", "PNG_BUTTON_EXPRO_MARK", ImportProfile},
    {"Main_Image_Layout", 570, 572, "PNG_BUTTON_LAYOUT", "PNG_BUTTON_LAYOUT_MARK", OpenLayout},
    {"Main_Image_Save", 736, 590, "PNG_BUTTON_SAVE", "PNG_BUTTON_SAVE_MARK", ChooseConsole},
    {"Main_Image_Edit", 652, 48, "PNG_BUTTON_EDIT", "PNG_BUTTON_EDIT_MARK", EditProfileName},
}};

// The board menu's button, under the pencil: the same menu as a right click or the Menu key.
constexpr const char* kMenuButtonName = "Main_Image_Menu";
constexpr QPoint kMenuButtonAt(652, 92);

struct KeyPictureDesign {
  const char* name;
  ButtonCode code;  // own code of the key the picture stands for
  int left;
  int top;
};

const std::array<KeyPictureDesign, 14> kKeyPictures = {{
    {"Main_Image_D_Up", 4, 138, 257},
    {"Main_Image_D_Left", 7, 68, 332},
    {"Main_Image_D_Down", 6, 138, 407},
    {"Main_Image_D_Right", 5, 214, 332},
    {"Main_Image_X", 15, 344, 300},
    {"Main_Image_Y", 12, 426, 282},
    {"Main_Image_A", 14, 344, 384},
    {"Main_Image_B", 13, 426, 366},
    {"Main_Image_RB", 11, 508, 280},
    {"Main_Image_LB", 10, 592, 294},
    {"Main_Image_RT", 9, 508, 363},
    {"Main_Image_LT", 8, 592, 377},
    {"Main_Image_RSB", 2, 530, 168},
    {"Main_Image_LSB", 1, 440, 178},
}};

const std::array<QPoint, 4> kProfilePictures = {{{709, 33}, {712, 145}, {712, 259}, {712, 373}}};
const std::array<const char*, 4> kProfilePictureNames = {"Main_Image_Profile1", "Main_Image_Profile2",
                                                         "Main_Image_Profile3", "Main_Image_Profile4"};
constexpr Qt::Alignment kNameAlignment = Qt::AlignLeft | Qt::AlignVCenter;
const std::array<LabelDesign, 4> kProfileLabels = {{
    {"Main_Label_Profile1", {774, 68, 185, 45}, kNameAlignment, kWindowText, "Courier New", 29, true},
    {"Main_Label_Profile2", {774, 181, 185, 45}, kNameAlignment, kWindowText, "Courier New", 29, true},
    {"Main_Label_Profile3", {774, 294, 185, 45}, kNameAlignment, kWindowText, "Courier New", 29, true},
    {"Main_Label_Profile4", {774, 408, 185, 45}, kNameAlignment, kWindowText, "Courier New", 29, true},
}};

// The captions under the function buttons, in design order.
constexpr Qt::Alignment kCaptionAlignment = Qt::AlignHCenter | Qt::AlignTop;
const std::array<LabelDesign, 5> kCaptions = {{
    {"Main_Label_Remap", {52, 692, 117, 30}, kCaptionAlignment, Qt::white, "Arial Black", 17},
    {"Main_Label_Turbo", {180, 692, 117, 30}, kCaptionAlignment, Qt::white, "Arial Black", 17},
    {"Main_Label_Export", {310, 692, 117, 30}, kCaptionAlignment, Qt::white, "Arial Black", 17},
    {"Main_Label_Import", {440, 692, 117, 30}, kCaptionAlignment, Qt::white, "Arial Black", 17},
    // Wider than the others, still centred under its button: nothing lies to its right, and
    // "Disposición" needs the room.
    {"Main_Label_Layout", {560, 692, 137, 30}, kCaptionAlignment, Qt::white, "Arial Black", 17},
}};

const LabelDesign kChooseConsoleLabel = {"Main_Label_ChooseConsole", {736, 590, 230, 90}, Qt::AlignCenter, Qt::white,
                                         "Arial Black", 32};

const LabelDesign kProfileNameLabel = {"Main_Label_ProfileName", {380, 54, 270, 27}, Qt::AlignRight | Qt::AlignTop,
                                       kHighlightText, "Arial Black", 16};
const LabelDesign kConsoleNameLabel = {"Main_Label_ConsoleName", {152, 54, 268, 27}, Qt::AlignLeft | Qt::AlignTop,
                                       kHighlightText, "Arial Black", 19};
// Under the profiles: which game holds the shown profile.
const LabelDesign kGameLabel = {"Main_Label_Game", {712, 486, 266, 40}, Qt::AlignCenter, kHighlightText, "Arial Black", 15};
// The note: over the header's hint, clear of the key pictures (which the user may place anywhere
// in the key panel) and of the name and menu buttons at its right; three lines of text.
constexpr QRect kNoteBox(148, 80, 498, 60);
constexpr int kNoteShownMs = 4000;
constexpr int kNoteFadeMs = 1000;

const LabelDesign kHintLabel = {"Main_Label_Function_Hint", {155, 85, 513, 58}, Qt::AlignLeft | Qt::AlignTop,
                                kHighlightText, "Arial", 12};

constexpr LabelFont kCjkCaption = {"微軟正黑體", 16, true};
constexpr LabelFont kLatinCaption = {"Arial Black", 16, false};

// The CJK hint is set one point smaller than designed: the CJK fonts here have a taller
// line than the design's font, and three lines of 11 points run past the header's bottom edge.
const std::array<LabelText, 7> kTexts = {{
    {"Main_Label_Function_Hint",
     QT_TRANSLATE_NOOP("Korvo",
                       "1. Arcade operation test, adjust button layout.\n2. Select the configuration and modify the name.\n"
                       "3. Perform function setting operations."),
     {"微軟正黑體", 10, true}, {"Arial Black", 10, false}},
    {"Main_Label_Remap", QT_TRANSLATE_NOOP("Korvo", "Remap"), kCjkCaption, kLatinCaption},
    {"Main_Label_Turbo", QT_TRANSLATE_NOOP("Korvo", "Turbo"), kCjkCaption, kLatinCaption},
    {"Main_Label_Export", QT_TRANSLATE_NOOP("Korvo", "Export"), kCjkCaption, kLatinCaption},
    {"Main_Label_Import", QT_TRANSLATE_NOOP("Korvo", "Import"), kCjkCaption, kLatinCaption},
    {"Main_Label_Layout", QT_TRANSLATE_NOOP("Korvo", "Layout"), kCjkCaption, kLatinCaption},
    {"Main_Label_ChooseConsole", QT_TRANSLATE_NOOP("Korvo", "Choose\nConsole"), {"微軟正黑體", 24, true},
     {"Arial Black", 24, false}},
}};

// Names and tooltips of the buttons; the console button is the label over its picture.
const std::array<ControlText, 8> kControlTexts = {{
    {"Main_Image_Remap", QT_TRANSLATE_NOOP("Korvo", "Remap"),
     QT_TRANSLATE_NOOP("Korvo", "Change the function each key sends")},
    {"Main_Image_Turbo", QT_TRANSLATE_NOOP("Korvo", "Turbo"),
     QT_TRANSLATE_NOOP("Korvo", "Turn turbo on or off per key and choose its speed")},
    {"Main_Image_Expro", QT_TRANSLATE_NOOP("Korvo", "Export"),
     QT_TRANSLATE_NOOP("Korvo", "Save the current profile to a file")},
    {"Main_Image_Import", QT_TRANSLATE_NOOP("Korvo", "Import"), QT_TRANSLATE_NOOP("Korvo", "Load a profile from a file")},
    {"Main_Image_Layout", QT_TRANSLATE_NOOP("Korvo", "Layout"), QT_TRANSLATE_NOOP("Korvo", "Arrange the key pictures")},
    {"Main_Label_ChooseConsole", QT_TRANSLATE_NOOP("Korvo", "Choose Console"),
     QT_TRANSLATE_NOOP("Korvo", "Choose the console and the direction control")},
    {"Main_Image_Edit", QT_TRANSLATE_NOOP("Korvo", "Edit profile name"),
     QT_TRANSLATE_NOOP("Korvo", "Edit the profile name")},
    {kMenuButtonName, QT_TRANSLATE_NOOP("Korvo", "Board menu"),
     QT_TRANSLATE_NOOP("Korvo", "Back up or restore the whole board, and About")},
}};

QString DisplayName(const std::string& bytes, int ui_language) {
  return QString::fromStdString(NarrowToUtf8(bytes, ui_language));
}

// A profile the last load did not read shows this, dimmed, instead of a name the board may not hold.
const char* const kNotRead = QT_TRANSLATE_NOOP("Korvo", "Not read");
const QColor kNotReadText(0x80, 0x80, 0x80);

// Shows the slot's name on the label, or the not-read mark; short names for the profile list.
void ShowProfileName(LabelControl* label, const Tavrel_Key_Data& model, int console, int profile, int ui_language,
                     bool shortened, QColor read_colour) {
  const bool read = model.slot_read[SlotNumber(console, profile)];
  label->SetColor(read ? read_colour : kNotReadText);
  if (!read) {
    label->SetText(Tr(kNotRead));
    return;
  }
  const std::string& name = model.console_status[console].profile_status[profile].profile_name;
  const bool own = name != DefaultProfileName(profile);
  label->SetText(shortened && own ? DisplayName(ShortProfileName(name, ui_language), ui_language)
                                  : ShownProfileName(name, profile, ui_language));
}

// The turbo mark: a small red disc with a bolt, the colours of a turbo key's ring and of the
// Turbo button's picture, at the top right of a profile's picture. Clicks fall through to the
// profile; the tooltip and the accessible name say why it matters.
constexpr QRect kTurboMarkBox(234, 6, 28, 28);  // inside the profile picture
constexpr const char* kTurboMarkNames[kProfileCount] = {"Main_Image_TurboMark1", "Main_Image_TurboMark2",
                                                        "Main_Image_TurboMark3", "Main_Image_TurboMark4"};
const char* const kTurboMarkName = QT_TRANSLATE_NOOP("Korvo", "Turbo on: not allowed in tournaments");
const char* const kTurboMarkTip =
    QT_TRANSLATE_NOOP("Korvo",
                      "Turbo is on for a key of this profile. Tournaments ban turbo (rapid fire): switch it off on "
                      "the turbo screen, or use \"Copy without turbo…\" in the board menu, before you play in one.");

//: A profile's accessible name with its turbo mark: "Profile 1: Street, Turbo on: not allowed in tournaments".
const char* const kWithTurboMark = QT_TRANSLATE_NOOP("Korvo", "%1, %2");

class TurboMark : public QWidget {
 public:
  TurboMark(QWidget* profile_picture, const char* name) : QWidget(profile_picture) {
    setObjectName(name);
    setGeometry(kTurboMarkBox);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(QColor(0xe0, 0x20, 0x2a));
    p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    // The bolt of the Turbo button's picture, drawn in a 100 x 100 box.
    const QPolygonF bolt({{60, 4}, {20, 56}, {46, 56}, {36, 96}, {80, 40}, {54, 40}, {66, 4}});
    p.translate(width() * 0.2, height() * 0.2);
    p.scale(width() * 0.006, height() * 0.006);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(bolt);
  }
};

// What a key picture should show after a live poll, or nothing when it stays as it is.
struct LiveLook {
  bool lit;
  bool ring;
};

std::optional<LiveLook> NextLiveLook(const KeySetting& key, bool output_on, int tag) {
  const bool shows_lit = tag == 1;
  if (key.pressed && !key.turbo_on && !shows_lit) return LiveLook{true, false};
  if (key.pressed && key.turbo_on && output_on && !shows_lit) return LiveLook{true, true};
  if (key.pressed && key.turbo_on && !output_on && shows_lit) return LiveLook{false, true};
  if (!key.pressed && shows_lit) return LiveLook{false, key.turbo_on};
  return std::nullopt;
}

}  // namespace

// A plain-text note over the header's hint that holds for a while, then fades out and hides. Its
// text wraps (a path after any of its slashes); a path too long even so is shortened in its
// middle, and the tooltip and the accessible name hold the whole text.
class NoteLabel : public QLabel {
 public:
  explicit NoteLabel(QWidget* page) : QLabel(page) {
    setObjectName("Main_Label_Note");
    setGeometry(kNoteBox);
    setTextFormat(Qt::PlainText);  // paths and names from outside are never markup
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setStyleSheet("QLabel { color: white; background: rgb(8, 14, 28); border: 1px solid #3d8fd6;"
                  " border-radius: 8px; padding: 0 12px; font: bold 13px; }");
    effect_ = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(effect_);
    fade_ = new QPropertyAnimation(effect_, "opacity", this);
    fade_->setDuration(kNoteFadeMs);
    fade_->setStartValue(1.0);
    fade_->setEndValue(0.0);
    connect(fade_, &QPropertyAnimation::finished, this, &QWidget::hide);
    hold_.setSingleShot(true);
    connect(&hold_, &QTimer::timeout, fade_, [this] { fade_->start(); });
    hide();
  }

  void Show(const QString& text) {
    fade_->stop();
    effect_->setOpacity(1.0);
    setText(Fitted(text));
    SetToolTipText(this, text);  // a path may look like markup: its tooltip stays text
    setAccessibleName(text);  // whole, however long the path
    raise();
    show();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    hold_.start(kNoteShownMs);
  }

 private:
  static constexpr int kPadding = 14;  // the style's side padding and border
  static constexpr QChar kBreak = QChar(0x200B);  // a zero-width space: a place to wrap

  // A path may wrap after each slash.
  static QString Breakable(QString text) { return text.replace(QLatin1Char('/'), QString(QLatin1Char('/')) + kBreak); }

  bool Fits(const QString& text) const {
    const QRect inside(0, 0, width() - 2 * kPadding, height() - 4);
    return fontMetrics().boundingRect(inside, int(alignment()) | Qt::TextWordWrap, text).height() <= inside.height();
  }

  // The text wrapped, or with its longest word (the path) cut short in the middle until it fits.
  QString Fitted(const QString& text) {
    ensurePolished();  // the style sheet's font
    if (Fits(Breakable(text))) return Breakable(text);
    const QStringList words = text.split(QLatin1Char(' '));
    const QString longest = *std::max_element(words.begin(), words.end(),
                                              [](const QString& a, const QString& b) { return a.size() < b.size(); });
    const int at = int(text.indexOf(longest));
    for (int room = fontMetrics().horizontalAdvance(longest); room > 0; room -= 24) {
      const QString cut = fontMetrics().elidedText(longest, Qt::ElideMiddle, room);
      const QString shown = Breakable(QString(text).replace(at, longest.size(), cut));
      if (Fits(shown)) return shown;
    }
    return fontMetrics().elidedText(text, Qt::ElideRight, width() - 2 * kPadding);
  }

  QGraphicsOpacityEffect* effect_ = nullptr;
  QPropertyAnimation* fade_ = nullptr;
  QTimer hold_;
};

void ShowMainScreenNote(QWidget* inside, const QString& text) {
  // NoteLabel has no meta-object of its own: found as a widget, then told apart by its C++ type.
  if (auto* note = dynamic_cast<NoteLabel*>(inside->window()->findChild<QWidget*>("Main_Label_Note"))) note->Show(text);
}

//: A note after a backup: %1 the number of profiles (always all of them), %2 the file.
const char* const kBackedUpNote = QT_TRANSLATE_NOOP("Korvo", "Backed up %1 profiles to %2");
//: A note after an export: %1 the file.
const char* const kExportedNote = QT_TRANSLATE_NOOP("Korvo", "Exported the profile to %1");
//: A note after a restore: %1 the profiles written to the board ("Xbox 360 profile 2, Xbox One profile 1").
const char* const kRestoredNote = QT_TRANSLATE_NOOP("Korvo", "Restored from the backup: %1");

void NoteBackedUp(QWidget* inside, int profiles, const QString& path) {
  ShowMainScreenNote(inside, Tr(kBackedUpNote).arg(profiles).arg(QDir::toNativeSeparators(path)));
}

void NoteExported(QWidget* inside, const QString& path) {
  ShowMainScreenNote(inside, Tr(kExportedNote).arg(QDir::toNativeSeparators(path)));
}

void NoteRestored(QWidget* inside, const QString& profiles) {
  ShowMainScreenNote(inside, Tr(kRestoredNote).arg(profiles));
}

MainScreen::MainScreen(ScreenHost& host, QWidget* page) : host_(host), page_(page) {
  Main_Image_BKG = AddPicture(page, "Main_Image_BKG", 0, 0, "PNG_MAIN_BKG");
  Main_Image_Logo = AddPicture(page, "Main_Image_Logo", 52, 54, "PNG_LOGO");

  for (int i = 0; i < 4; ++i) {
    auto* picture =
        AddPicture(page, kProfilePictureNames[i], kProfilePictures[i].x(), kProfilePictures[i].y(), "PNG_PROFILE", i);
    QObject::connect(picture, &PictureControl::clicked, picture,
                     [this, picture] { OnProfileClicked(picture->Tag); });
    profile_pictures_[i] = picture;
    turbo_marks_[i] = new TurboMark(picture, kTurboMarkNames[i]);
  }

  // The Save picture lies under the console button's label, which takes its clicks.
  auto make_button = [&](int i) {
    const FunctionButton& design = kButtons[i];
    auto* button = AddPicture(page, design.name, design.left, design.top, design.normal);
    if (i != Save) QObject::connect(button, &PictureControl::clicked, button, [this, i] { OnFunctionClicked(i); });
    return button;
  };
  for (int i = Remap; i <= Save; ++i) make_button(i);
  Main_Image_Save = page->findChild<PictureControl*>(kButtons[Save].name);

  for (size_t i = 0; i < kKeyPictures.size(); ++i) {
    const KeyPictureDesign& design = kKeyPictures[i];
    key_pictures_[i] = new PictureControl(page, design.name, design.left, design.top);
  }

  for (int i = 0; i < 4; ++i) {
    auto* label = AddLabel(page, kProfileLabels[i]);
    label->Tag = i;
    QObject::connect(label, &LabelControl::clicked, label, [this, label] { OnProfileClicked(label->Tag); });
    profile_labels_[i] = label;
  }
  for (const LabelDesign& caption : kCaptions) AddLabel(page, caption);
  auto* choose_console = AddLabel(page, kChooseConsoleLabel);
  QObject::connect(choose_console, &LabelControl::clicked, choose_console,
                   [this] { OnChooseConsoleClicked(); });

  PictureControl* edit = make_button(Edit);
  PictureControl* menu = AddPicture(page, kMenuButtonName, kMenuButtonAt.x(), kMenuButtonAt.y(), "PNG_BUTTON_MENU");
  QObject::connect(menu, &PictureControl::clicked, menu,
                   [this, menu] { host_.OpenBoardMenu(menu->mapToGlobal(QPoint(0, menu->height()))); });

  Main_Label_ProfileName = AddLabel(page, kProfileNameLabel);
  Main_Label_ConsoleName = AddLabel(page, kConsoleNameLabel);
  Main_Label_Game = AddLabel(page, kGameLabel);
  AddLabel(page, kHintLabel);
  Main_Label_Note = new NoteLabel(page);

  std::vector<KitControl*> buttons;
  for (int i = Remap; i <= Layout; ++i) buttons.push_back(page->findChild<PictureControl*>(kButtons[i].name));
  const std::vector<KitControl*> profiles(profile_pictures_.begin(), profile_pictures_.end());
  SetReadingOrder({{edit, menu}, profiles, buttons, {choose_console}});
  tab_stops_ = profiles;
  tab_stops_.insert(tab_stops_.end(), buttons.begin(), buttons.end());
  tab_stops_.push_back(choose_console);
  tab_stops_.push_back(edit);
  tab_stops_.push_back(menu);
  KeysOf(page)->groups = {profiles, buttons};

  // Topmost: while shown it takes every click on the page.
  Main_Image_Mask = AddPicture(page, "Main_Image_Mask", 0, 0, FormPicture("Main_Image_Mask"));
  Main_Image_Mask->pictureName = "Main_Image_Mask";
  Main_Image_Mask->hide();
}

void MainScreen::SetUp(int console, int profile, int direction) {
  SetNamedPicture(Main_Image_BKG, "PNG_MAIN_BKG");
  SetNamedPicture(Main_Image_Logo, "PNG_LOGO");
  Main_Label_ConsoleName->SetText(QString::fromUtf8(ConsoleNames[console].data(), ConsoleNames[console].size()));
  const LayoutPositions& positions = host_.model().layout_positions[direction];
  for (size_t i = 0; i < kKeyPictures.size(); ++i) {
    const Position& at = positions[kKeyPictures[i].code];
    key_pictures_[i]->move(at.x, at.y);
  }
  ChooseProfile(profile);
  for (int n = 0; n < kProfileCount; ++n) {
    ShowProfileName(profile_labels_[n], host_.model(), console, n, host_.language(), true, kProfileLabels[n].color);
    // The list shortens long names; the tooltip gives the whole one.
    const QString whole = ProfileAccessibleName(console, n);
    // The keyboard reaches the profile, not its mark: its name tells the turbo too.
    SetAccessibleNameOnce(profile_pictures_[n],
                          ShowTurboMark(console, n) ? Tr(kWithTurboMark).arg(whole, Tr(kTurboMarkName)) : whole);
    SetToolTipText(profile_pictures_[n], whole);
    SetToolTipText(profile_labels_[n], whole);
  }
  ApplyLanguage();
  ShowGameCaption();
}

// Shown on a profile read with turbo on any of its keys (TurboOnKeys: key 23's flag is its
// function); returns whether it is.
bool MainScreen::ShowTurboMark(int console, int profile) {
  const Tavrel_Key_Data& model = host_.model();
  const int slot = SlotNumber(console, profile);
  QWidget* mark = turbo_marks_[profile];
  const bool shown = model.slot_read[slot] && !TurboOnKeys(model.SlotProfile(slot).keys).empty();
  mark->setVisible(shown);
  mark->setAccessibleName(Tr(kTurboMarkName));
  mark->setToolTip(Qt::convertFromPlainText(Tr(kTurboMarkTip), Qt::WhiteSpaceNormal));  // our text, wrapped
  return shown;
}

void MainScreen::ShowGameCaption() {
  const QString caption = host_.GameCaption();
  Main_Label_Game->SetText(caption);
  SetToolTipText(Main_Label_Game, caption);  // a long program name overflows the panel
  Main_Label_Game->setAccessibleName(caption);
}

// "Profile 2: Tekken" with the whole name, or with the not-read mark the list shows.
QString MainScreen::ProfileAccessibleName(int console, int profile) const {
  const std::string& name = host_.model().console_status[console].profile_status[profile].profile_name;
  const QString shown = host_.model().slot_read[SlotNumber(console, profile)]
                            ? ShownProfileName(name, profile, host_.language()).trimmed()
                            : profile_labels_[profile]->text();
  return Tr(QT_TRANSLATE_NOOP("Korvo", "Profile %1: %2")).arg(profile + 1).arg(shown);
}

void MainScreen::ChooseProfile(int profile, bool by_user) {
  // Tags and the model keep the index within 0..3; anything else would select no profile at all.
  if (profile < 0 || profile >= kProfileCount) return;
  Tavrel_Key_Data& model = host_.model();
  model.profile_index = profile;
  host_.ProfileChosen(by_user);
  for (int n = 0; n < kProfileCount; ++n) {
    SetNamedPicture(profile_pictures_[n], n == profile ? "PNG_PROFILE_MARK" : "PNG_PROFILE");
    profile_pictures_[n]->SetChosen(n == profile);
  }
  ShowProfileName(Main_Label_ProfileName, model, model.console_type, profile, host_.language(), false,
                  kProfileNameLabel.color);
  SetToolTipText(Main_Label_ProfileName, Main_Label_ProfileName->text().trimmed());  // a long name overflows the header
  // Keys of a profile that was not read are not shown: the model holds no truth about them.
  const bool read = model.CurrentProfileRead();
  for (size_t i = 0; i < kKeyPictures.size(); ++i) {
    DrawKeyPicture(key_pictures_[i], kKeyPictures[i].code);
    key_pictures_[i]->setVisible(read);
  }
}

void MainScreen::DrawKeyPicture(PictureControl* picture, int code) {
  const KeySetting& key = host_.model().CurrentProfile().keys[code];
  SetKeyPicture(picture, FunctionPictureName(key.mapped_code), key.turbo_on);
  // Named here and not in the live refresh: held keys are not announced.
  ShowKeyTexts(picture, code, key);
  picture->Tag = 0;
}

void MainScreen::RefreshLiveKeyPictures() {
  const Tavrel_Key_Data& model = host_.model();
  for (size_t i = 0; i < kKeyPictures.size(); ++i) {
    PictureControl* picture = key_pictures_[i];
    const KeySetting& key = model.CurrentProfile().keys[kKeyPictures[i].code];
    const int function = ShownCode(key.mapped_code);
    const auto look = NextLiveLook(key, model.output_keys[function].pressed, picture->Tag);
    if (!look) continue;
    SetKeyPicture(picture, FunctionPictureName(key.mapped_code, look->lit), look->ring);
    picture->Tag = look->lit ? 1 : 0;
  }
}

// The mask takes the mouse; the keyboard is kept off the controls beneath it as well.
void MainScreen::SetMaskVisible(bool visible) {
  Main_Image_Mask->setVisible(visible);
  for (KitControl* control : tab_stops_) control->setEnabled(!visible);
}

void MainScreen::ApplyLanguage() {
  for (const LabelText& text : kTexts)
    ApplyLabelText(page_->findChild<LabelControl*>(text.name), host_.language(), text);
  ApplyControlTexts(page_, kControlTexts);
}

// --- clicks ---

void MainScreen::OnFunctionClicked(int button) {
  const FunctionButton& design = kButtons[button];
  host_.RequestAction(design.action, page_->findChild<PictureControl*>(design.name), design.pressed);
}

// Stops the live poll even when the click is then dropped.
void MainScreen::OnChooseConsoleClicked() {
  host_.StopLivePoll();
  OnFunctionClicked(Save);
}

void MainScreen::OnProfileClicked(int profile) {
  if (host_.ActionUnderWay()) return;
  host_.StopLivePoll();
  ChooseProfile(profile, true);
  host_.RequestAction(SelectProfile, nullptr, {});
}

void MainScreen::ShowNote(const QString& text) { Main_Label_Note->Show(text); }
