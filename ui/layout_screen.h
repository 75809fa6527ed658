// The layout screen: drag key pictures, swap two by dropping one on the other.
#pragma once

class TForm1;
class QWidget;

class LayoutScreen {
 public:
  LayoutScreen(TForm1& form, QWidget* page);
  void SetUp();       // OpenLayout; starts Timer4
  void AllDefault();  // LayoutAllDefault
  void LiveTick();    // after a successful poll on Timer4: redraw with the live highlight unless dragging

 private:
  TForm1& form_;
  QWidget* page_;
};
