// Pieces the three editing screens (remap, turbo, layout) share: the header, the key pictures
// and the buttons along the bottom; the main screen names its key pictures the same way.
#pragma once

#include <QPoint>
#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "config/key_data.h"
#include "kit.h"

// The name of the picture of the function a key sends, in its "_MARK" form when marked;
// a mapped code out of range shows as no function.
std::string_view FunctionPictureName(int mapped_code, bool marked = false);

// What a reader hears for a key: "Key D-UP: sends A, turbo on" in the interface language.
// With `hits` (the turbo screen, a key with turbo on): "Key A: sends LB, turbo on at 10 hits a second".
QString KeyAccessibleName(int code, const KeySetting& key, const QString& hits = {});
// The name of the function a code sends ("A", "D-UP"; "no function" for a code without a
// picture of its own) in the interface language.
QString FunctionAccessibleName(int code);
// The key picture's accessible name (KeyAccessibleName) and, on a key that sends no function
// (a blank disc), the tooltip "No function".
void ShowKeyTexts(QWidget* picture, int code, const KeySetting& key, const QString& hits = {});

// A profile's name as the screens show it: the default name of an unnamed profile ("Config 4")
// in the interface language, any other name as the board holds it.
QString ShownProfileName(const std::string& bytes, int profile, int ui_language);

// A key picture: objectName and the ButtonCode of the key it stands for.
struct KeyPlace {
  const char* name;
  ButtonCode code;
};

// Adds the key's picture showing the key itself, at its default position of the first layout,
// with the code as Tag.
PictureControl* AddKeyPicture(QWidget* page, const KeyPlace& key);
// Moves the pictures, held by code, to the positions of their keys.
void PlaceKeyPictures(std::span<const KeyPlace> keys, const std::array<PictureControl*, kKeyCount>& pictures,
                      const LayoutPositions& positions);

// The top of an editing page, in the order it is added: background, logo, the console's and the
// profile's names, and the two-line hint.
struct HeaderDesign {
  const char* background;  // objectName of the background picture
  const char* logo;        // objectName of the logo
  QPoint logo_at;
  const char* logo_picture;
  LabelDesign console;
  LabelDesign profile;
  LabelDesign hint;
};

struct EditingHeader {
  const HeaderDesign* design = nullptr;
  PictureControl* background = nullptr;
  PictureControl* logo = nullptr;
  LabelControl* console = nullptr;
  LabelControl* profile = nullptr;
  LabelControl* hint = nullptr;
};

EditingHeader AddHeader(QWidget* page, const HeaderDesign& design);
// The pictures again and the names of the model's console and current profile.
void ShowHeader(const EditingHeader& header, const Tavrel_Key_Data& model, int ui_language);

// A round picture button with its caption beneath.
struct RoundButtonDesign {
  const char* name;
  QPoint at;
  const char* picture;
  LabelDesign caption;
};

// The bottom of an editing page, in the order it is added: the Home button, the button that
// resets every key, their two captions, then the Save picture and the label over it that takes
// the click.
struct FooterDesign {
  RoundButtonDesign home;
  RoundButtonDesign reset;
  const char* save;  // objectName of the Save picture
  QPoint save_at;
  LabelDesign save_label;
};

struct EditingFooter {
  const FooterDesign* design = nullptr;
  PictureControl* home = nullptr;
  PictureControl* reset = nullptr;
  PictureControl* save = nullptr;
  LabelControl* save_label = nullptr;
};

EditingFooter AddFooter(QWidget* page, const FooterDesign& design, const std::function<void()>& home_click,
                        const std::function<void()>& reset_click, const std::function<void()>& save_click);
// The two round buttons' pictures again (not pressed).
void ShowRoundButtons(const EditingFooter& footer);
// The footer's controls in reading order: the two round buttons, then the Save label.
std::vector<KitControl*> FooterControls(const EditingFooter& footer);
// The pictures of the keys shown, by code, in the order of the keys.
std::vector<KitControl*> KeyControls(std::span<const KeyPlace> keys,
                                     const std::array<PictureControl*, kKeyCount>& pictures);
