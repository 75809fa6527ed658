// The console select screen: console family and direction-control type.
#pragma once

class TForm1;
class QWidget;

class ConsoleSelectScreen {
 public:
  ConsoleSelectScreen(TForm1& form, QWidget* page);  // builds the page's controls
  void SetUp(int console, int direction);            // ShowConsoleSelect
  void PickConsole(int value);
  void PickDirectionType(int value);
  void ConsoleSelect_Label_ConfirmClick();

 private:
  TForm1& form_;
  QWidget* page_;
};
