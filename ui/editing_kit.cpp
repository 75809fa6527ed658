/*
 * Turns design tables into the controls of an editing page, and model values into the pictures and
 * texts on them. The Add functions create controls once and return small structs of pointers; the
 * Show functions take those structs back and refresh what they point to. Header and footer structs
 * keep the address of their design, so the design must outlive them. Key pictures are held in
 * arrays indexed by key code, while a separate list says which keys a page has and in what order.
 */
#include "editing_kit.h"

#include "config/codepage.h"
#include "config/tables.h"

std::string_view FunctionPictureName(int mapped_code, bool marked) {
  // Both tables are indexed by the same code, so the marked and plain pictures of a function must
  // sit at the same place in each.
  return (marked ? ButtonMarkPictureNames : ButtonPictureNames)[ShownCode(mapped_code)];
}

namespace {

// Key and function names as a reader hears them, by code; empty where no key has the code.
constexpr std::array<const char*, kKeyCount> kKeyNames = {
    "",   "LSB", "RSB", "",  "D-UP", "D-RIGHT", "D-DOWN", "D-LEFT", "LT", "RT", "LB", "RB",
    "Y",  "B",   "A",   "X", "",     "",        "",       "",       "",   "",   "",   ""};
// QT_TRANSLATE_NOOP only marks a text for translation; Tr looks it up at each use, so a constant
// like this follows a change of language.
const char* const kNoFunctionName = QT_TRANSLATE_NOOP("Korvo", "no function");
const char* const kKeyNameFormat = QT_TRANSLATE_NOOP("Korvo", "Key %1: sends %2, turbo %3");
const char* const kTurboOn = QT_TRANSLATE_NOOP("Korvo", "on");
const char* const kTurboOff = QT_TRANSLATE_NOOP("Korvo", "off");
//: A key's name for a screen reader on the turbo screen, with turbo on: %1 the key, %2 the
//: function it sends, %3 its turbo speed in hits a second.
const char* const kTurboKeyNameFormat = QT_TRANSLATE_NOOP("Korvo", "Key %1: sends %2, turbo on at %3 hits a second");
//: The tooltip of a key that sends nothing (its picture is a blank disc).
const char* const kNoFunctionTip = QT_TRANSLATE_NOOP("Korvo", "No function");

}  // namespace

QString ShownProfileName(const std::string& bytes, int profile, int ui_language) {
  //: The name of a profile the board holds no name for: %1 its number, 1 to 4.
  if (bytes == DefaultProfileName(profile)) return Tr(QT_TRANSLATE_NOOP("Korvo", "Config %1")).arg(profile + 1);
  return QString::fromStdString(NarrowToUtf8(bytes, ui_language));
}

QString FunctionAccessibleName(int code) {
  // Checked before the table is read, so a code without a picture never reaches it. Code 14, for
  // example, gives "A".
  if (!HasOwnPicture(code)) return Tr(kNoFunctionName);
  return QString::fromLatin1(kKeyNames[code]);
}

QString KeyAccessibleName(int code, const KeySetting& key, const QString& hits) {
  // Speed is spoken only with turbo on and a text given; a speed passed for a key with turbo off
  // is ignored.
  if (key.turbo_on && !hits.isEmpty()) {
    return Tr(kTurboKeyNameFormat)
        .arg(QString::fromLatin1(kKeyNames[ShownCode(code)]), FunctionAccessibleName(key.mapped_code), hits);
  }
  return Tr(kKeyNameFormat)
      .arg(QString::fromLatin1(kKeyNames[ShownCode(code)]), FunctionAccessibleName(key.mapped_code),
           Tr(key.turbo_on ? kTurboOn : kTurboOff));
}

void ShowKeyTexts(QWidget* picture, int code, const KeySetting& key, const QString& hits) {
  SetAccessibleNameOnce(picture, KeyAccessibleName(code, key, hits));
  // An empty tip also clears the one left from when the key sent nothing.
  const QString tip = HasOwnPicture(key.mapped_code) ? QString() : Tr(kNoFunctionTip);
  if (picture->toolTip() != tip) picture->setToolTip(tip);
}

PictureControl* AddKeyPicture(QWidget* page, const KeyPlace& key) {
  // A starting place only; PlaceKeyPictures moves the picture once a layout is known.
  const Position at = DefaultLayoutPositions[0][key.code];
  return AddPicture(page, key.name, at.x, at.y, ButtonPictureNames[key.code], key.code);
}

void PlaceKeyPictures(std::span<const KeyPlace> keys, const std::array<PictureControl*, kKeyCount>& pictures,
                      const LayoutPositions& positions) {
  // Needs a picture in the array for each key listed; entries for other codes are not touched and
  // may be null.
  for (const KeyPlace& key : keys) pictures[key.code]->move(positions[key.code].x, positions[key.code].y);
}

EditingHeader AddHeader(QWidget* page, const HeaderDesign& design) {
  EditingHeader header;
  header.design = &design;
  header.background = AddPicture(page, design.background, 0, 0, "PNG_MAIN_BKG");
  header.logo = AddPicture(page, design.logo, design.logo_at.x(), design.logo_at.y(), design.logo_picture);
  header.console = AddLabel(page, design.console);
  header.profile = AddLabel(page, design.profile);
  header.hint = AddLabel(page, design.hint);
  return header;
}

void ShowHeader(const EditingHeader& header, const Tavrel_Key_Data& model, int ui_language) {
  SetNamedPicture(header.background, "PNG_MAIN_BKG");
  SetNamedPicture(header.logo, header.design->logo_picture);
  const std::string_view console = ConsoleNames[model.console_type];
  // The length is passed along because a string_view need not end in a null character.
  header.console->SetText(QString::fromUtf8(console.data(), qsizetype(console.size())));
  header.profile->SetText(ShownProfileName(model.CurrentProfile().profile_name, model.profile_index, ui_language));
}

namespace {

PictureControl* AddRoundButton(QWidget* page, const RoundButtonDesign& design, const std::function<void()>& click) {
  auto* button = AddPicture(page, design.name, design.at.x(), design.at.y(), design.picture);
  // The connection keeps its own copy of the function, so the caller may pass a temporary.
  QObject::connect(button, &PictureControl::clicked, button, click);
  return button;
}

}  // namespace

EditingFooter AddFooter(QWidget* page, const FooterDesign& design, const std::function<void()>& home_click,
                        const std::function<void()>& reset_click, const std::function<void()>& save_click) {
  EditingFooter footer;
  footer.design = &design;
  footer.home = AddRoundButton(page, design.home, home_click);
  footer.reset = AddRoundButton(page, design.reset, reset_click);
  AddLabel(page, design.home.caption);
  AddLabel(page, design.reset.caption);
  // Added before its label, so that the label lies on top and receives the click.
  footer.save = AddPicture(page, design.save, design.save_at.x(), design.save_at.y(), "PNG_BUTTON_SAVE");
  footer.save_label = AddLabel(page, design.save_label);
  QObject::connect(footer.save_label, &LabelControl::clicked, footer.save_label, save_click);
  KeysOf(page)->escape = home_click;  // Escape leaves as Home does
  return footer;
}

void ShowRoundButtons(const EditingFooter& footer) {
  SetNamedPicture(footer.home, footer.design->home.picture);
  SetNamedPicture(footer.reset, footer.design->reset.picture);
}

std::vector<KitControl*> FooterControls(const EditingFooter& footer) {
  // Save is represented by its label, the control that reacts to a click, not by the picture under
  // it.
  return {footer.home, footer.reset, footer.save_label};
}

std::vector<KitControl*> KeyControls(std::span<const KeyPlace> keys,
                                     const std::array<PictureControl*, kKeyCount>& pictures) {
  std::vector<KitControl*> controls;
  // Follows the order of the list, not of the codes: keys 14 and 4 give the picture of 14 first.
  for (const KeyPlace& key : keys) controls.push_back(pictures[key.code]);
  return controls;
}
