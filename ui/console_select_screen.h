// The console select screen: console family and direction-control type.
#pragma once

#include <array>

class ScreenHost;
class QWidget;
class PictureControl;

class ConsoleSelectScreen {
 public:
  ConsoleSelectScreen(ScreenHost& host, QWidget* page);  // builds the page's controls
  void SetUp(int console, int direction);                // ShowConsoleSelect
  void PickConsole(int value);
  void PickDirectionType(int value);
  void OnConfirmClicked();

 private:
  void HighlightConsole(int console);        // the one picture whose value matches, the others normal
  void HighlightDirection(int direction);
  void ApplyLanguage();                      // texts, fonts, title colours and tops

  ScreenHost& host_;
  QWidget* page_;
  PictureControl* ConsoleSelect_Image_BKG = nullptr;
  PictureControl* ConsoleSelect_Image_Confirm = nullptr;
  std::array<PictureControl*, 3> console_pictures_{};    // Original, X360, X1
  std::array<PictureControl*, 2> direction_pictures_{};  // DButton, DStick
};
