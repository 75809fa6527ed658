// The remap screen: choose a key, then the function it sends.
#pragma once

class TForm1;
class QWidget;

class RemapScreen {
 public:
  RemapScreen(TForm1& form, QWidget* page);  // builds the page's controls
  void SetUp();                              // OpenRemap
  void AllDefault();                         // RemapAllDefault, before the picture goes back

 private:
  TForm1& form_;
  QWidget* page_;
};
