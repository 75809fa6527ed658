// The main screen: console, the four profiles, the key pictures with live highlight, the function buttons.
#pragma once

#include <QString>
#include <array>
#include <vector>

class TForm1;
class QWidget;
class PictureControl;
class LabelControl;
class KitControl;

class MainScreen {
 public:
  MainScreen(TForm1& form, QWidget* page);  // builds the page's controls, button pictures included
  void SetUp(int console, int profile, int direction);  // ShowMainScreen (without the timer switching)
  void ChooseProfile(int profile);
  void RefreshLiveKeyPictures();
  void SetMaskVisible(bool visible);  // Main_Image_Mask, shown while the name dialog is open

 private:
  void DrawKeyPicture(PictureControl* picture, int code);
  void ApplyLanguage();
  QString ProfileAccessibleName(int console, int profile) const;

  void Main_Image_RemapClick();
  void Main_Image_TurboClick();
  void Main_Image_ExproClick();
  void Main_Image_ImportClick();
  void Main_Image_LayoutClick();
  void Main_Image_EditClick();
  void Main_Label_ChooseConsoleClick();
  void Main_Image_Profile1Click(PictureControl* sender);
  void Main_Label_Profile1Click(LabelControl* sender);
  void ProfileClick(int profile);  // shared by the profile pictures and labels

  TForm1& form_;
  QWidget* page_;
  PictureControl* Main_Image_BKG = nullptr;
  PictureControl* Main_Image_Logo = nullptr;
  PictureControl* Main_Image_Save = nullptr;
  PictureControl* Main_Image_Mask = nullptr;
  LabelControl* Main_Label_ProfileName = nullptr;
  LabelControl* Main_Label_ConsoleName = nullptr;
  std::array<PictureControl*, 4> profile_pictures_{};  // Main_Image_Profile1..4
  std::array<LabelControl*, 4> profile_labels_{};      // Main_Label_Profile1..4
  std::array<PictureControl*, 14> key_pictures_{};     // in the order of the key table
  std::vector<KitControl*> tab_stops_;                 // every control the keyboard reaches
};
