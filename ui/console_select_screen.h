// The console select screen: console family and direction-control type.
#pragma once

#include <array>
#include <optional>
#include <utility>

class ScreenHost;
class QWidget;
class PictureControl;
class LabelControl;

class ConsoleSelectScreen {
 public:
  ConsoleSelectScreen(ScreenHost& host, QWidget* page);  // builds the page's controls
  void SetUp(int console, int direction);                // ShowConsoleSelect
  void PickConsole(int value);
  void PickDirectionType(int value);
  void OnConfirmClicked();
  // Opened from the main screen: Home and Escape go back to it with the choices as they were.
  // SetUp withdraws the way back (the first start has none).
  void OfferWayBack();
  void GoBack();

 private:
  void HighlightConsole(int console);        // the one picture whose value matches, the others normal
  void HighlightDirection(int direction);
  void ApplyLanguage();                      // texts, fonts, title colours and tops
  void ShowWayBack(bool shown);

  ScreenHost& host_;
  QWidget* page_;
  PictureControl* ConsoleSelect_Image_BKG = nullptr;
  PictureControl* ConsoleSelect_Image_Confirm = nullptr;
  std::array<PictureControl*, 3> console_pictures_{};    // Original, X360, X1
  std::array<PictureControl*, 2> direction_pictures_{};  // DButton, DStick
  PictureControl* ConsoleSelect_Image_Home = nullptr;
  LabelControl* ConsoleSelect_Label_Home = nullptr;
  LabelControl* confirm_label_ = nullptr;
  std::optional<std::pair<int, int>> way_back_;  // the console and direction type to go back to
};
