// The main screen: console, the four profiles, the key pictures with live highlight, the function buttons.
#pragma once

class TForm1;
class QWidget;

class MainScreen {
 public:
  MainScreen(TForm1& form, QWidget* page);  // builds the page's controls, button pictures included
  void SetUp(int console, int profile, int direction);  // ShowMainScreen (without the timer switching)
  void ChooseProfile(int profile);
  void RefreshLiveKeyPictures();
  void SetMaskVisible(bool visible);  // Main_Image_Mask, shown while the name dialog is open

 private:
  TForm1& form_;
  QWidget* page_;
};
