// The turbo screen: turbo per key and one speed for the profile.
#pragma once

#include <array>

#include "config/key_data.h"
#include "editing_kit.h"

class TForm1;
class QWidget;
class PictureControl;
class LabelControl;

class TurboScreen {
 public:
  TurboScreen(TForm1& form, QWidget* page);
  void SetUp();      // OpenTurbo
  void Clean();      // TurboClean
  void SpeedUp();    // TurboSpeedUp
  void SpeedDown();  // TurboSpeedDown

  void DrawKey(PictureControl* picture, int code);  // the key's function picture, ringed when turbo is on
  void DrawAllKeys();
  void ToggleTurbo(int code);

  // Click handlers of the page's controls.
  void Turbo_Image_DRightClick(PictureControl* sender);  // every key picture
  void Turbo_Image_HomeClick();
  void Turbo_Image_CleanClick();
  void Turbo_Image_SpeedAddClick();
  void Turbo_Image_SpeedDecClick();
  void Turbo_Label_SaveClick();

 private:
  void ApplyLanguage();
  void ShowSpeedLevel(int level);  // level, its label and the model speed

  TForm1& form_;
  QWidget* page_;
  EditingHeader header_;  // Turbo_Image_BKG, Turbo_Image_Logo, Turbo_Label_Console, Turbo_Label_Profile, hint
  EditingFooter footer_;  // Turbo_Image_Home, Turbo_Image_Clean, Turbo_Image_Save and their labels
  LabelControl* Turbo_Label_SpeedValue = nullptr;
  PictureControl* Turbo_Image_SpeedAdd = nullptr;
  PictureControl* Turbo_Image_SpeedDec = nullptr;
  std::array<PictureControl*, kKeyCount> key_pictures_{};  // by ButtonCode; null where none is shown
};
