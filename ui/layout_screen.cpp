#include "layout_screen.h"

#include "app/form1.h"

// Placeholder until the layout screen lands.
LayoutScreen::LayoutScreen(TForm1& form, QWidget* page) : form_(form), page_(page) {}
void LayoutScreen::SetUp() {
  form_.Timer1->stop();
  form_.PageControl1->setCurrentIndex(5);
  form_.Timer4->start();
}
void LayoutScreen::AllDefault() {}
void LayoutScreen::LiveTick() {}
