// The turbo screen: turbo per key and one speed for the profile.
#pragma once

#include <array>

#include "config/key_data.h"
#include "editing_kit.h"

class ScreenHost;
struct EditState;
class QWidget;
class PictureControl;
class LabelControl;
class QLabel;

class TurboScreen {
 public:
  TurboScreen(ScreenHost& host, EditState& edit, QWidget* page);
  void SetUp();      // OpenTurbo, with the edit state fresh
  void Clean();      // TurboClean
  void SpeedUp();    // TurboSpeedUp
  void SpeedDown();  // TurboSpeedDown

  void DrawKey(PictureControl* picture, int code);  // the key's function picture, ringed when turbo is on
  void DrawAllKeys();
  void ToggleTurbo(int code);

  // Clicks on the buttons (a key picture toggles its key's turbo).
  void OnHomeClicked();
  void OnCleanClicked();
  void OnSpeedUpClicked();
  void OnSpeedDownClicked();
  void OnSaveClicked();

 private:
  void ApplyLanguage();
  void ShowSpeedLevel(int level);  // level, its label and the model speed
  // The hits a second a turbo key runs at after a save: the picked speed, or with mixed speeds its own.
  QString KeySpeedShown(const KeySetting& key) const;

  ScreenHost& host_;
  EditState& edit_;
  QWidget* page_;
  EditingHeader header_;  // Turbo_Image_BKG, Turbo_Image_Logo, Turbo_Label_Console, Turbo_Label_Profile, hint
  EditingFooter footer_;  // Turbo_Image_Home, Turbo_Image_Clean, Turbo_Image_Save and their labels
  LabelControl* Turbo_Label_SpeedValue = nullptr;
  PictureControl* Turbo_Image_SpeedAdd = nullptr;
  PictureControl* Turbo_Image_SpeedDec = nullptr;
  std::array<PictureControl*, kKeyCount> key_pictures_{};  // by ButtonCode; null where none is shown
  std::array<QLabel*, kKeyCount> speed_badges_{};  // on each key picture: its speed while turbo is on
};
