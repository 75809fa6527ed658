// The main screen: console, the four profiles, the key pictures with live highlight, the function buttons.
#pragma once

#include <QString>
#include <array>
#include <vector>

class ScreenHost;
class QWidget;
class PictureControl;
class LabelControl;
class KitControl;

class MainScreen {
 public:
  MainScreen(ScreenHost& host, QWidget* page);  // builds the page's controls, button pictures included
  void SetUp(int console, int profile, int direction);  // ShowMainScreen
  // Highlights the profile; by_user for a click, which makes it the user's choice.
  void ChooseProfile(int profile, bool by_user = false);
  // The game whose slot is shown, from the window (Main_Label_Game).
  void ShowGameCaption();
  void RefreshLiveKeyPictures();
  void SetMaskVisible(bool visible);  // Main_Image_Mask, shown while the name dialog is open

 private:
  void DrawKeyPicture(PictureControl* picture, int code);
  void ApplyLanguage();
  QString ProfileAccessibleName(int console, int profile) const;

  // Clicks: the function buttons, the console button and a profile's picture or label.
  void OnFunctionClicked(int button);
  void OnChooseConsoleClicked();
  void OnProfileClicked(int profile);

  ScreenHost& host_;
  QWidget* page_;
  PictureControl* Main_Image_BKG = nullptr;
  PictureControl* Main_Image_Logo = nullptr;
  PictureControl* Main_Image_Save = nullptr;
  PictureControl* Main_Image_Mask = nullptr;
  LabelControl* Main_Label_ProfileName = nullptr;
  LabelControl* Main_Label_ConsoleName = nullptr;
  LabelControl* Main_Label_Game = nullptr;
  std::array<PictureControl*, 4> profile_pictures_{};  // Main_Image_Profile1..4
  std::array<LabelControl*, 4> profile_labels_{};      // Main_Label_Profile1..4
  std::array<PictureControl*, 14> key_pictures_{};     // in the order of the key table
  std::vector<KitControl*> tab_stops_;                 // every control the keyboard reaches
};
