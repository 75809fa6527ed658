// The turbo screen: turbo per key and one speed for the profile.
#pragma once

class TForm1;
class QWidget;

class TurboScreen {
 public:
  TurboScreen(TForm1& form, QWidget* page);
  void SetUp();      // OpenTurbo
  void Clean();      // TurboClean
  void SpeedUp();    // TurboSpeedUp
  void SpeedDown();  // TurboSpeedDown

 private:
  TForm1& form_;
  QWidget* page_;
};
