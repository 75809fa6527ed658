#include "turbo_screen.h"

#include "app/form1.h"

// Placeholder until the turbo screen lands.
TurboScreen::TurboScreen(TForm1& form, QWidget* page) : form_(form), page_(page) {}
void TurboScreen::SetUp() {
  form_.Timer1->stop();
  form_.PageControl1->setCurrentIndex(4);
}
void TurboScreen::Clean() {}
void TurboScreen::SpeedUp() {}
void TurboScreen::SpeedDown() {}
