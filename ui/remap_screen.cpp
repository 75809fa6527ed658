#include "remap_screen.h"

#include "app/form1.h"

// Placeholder until the remap screen lands.
RemapScreen::RemapScreen(TForm1& form, QWidget* page) : form_(form), page_(page) {}
void RemapScreen::SetUp() {
  form_.Timer1->stop();
  form_.PageControl1->setCurrentIndex(3);
}
void RemapScreen::AllDefault() {}
