#include "form2.h"

#include "app/form1.h"

// Placeholder until the name dialog lands.
TForm2::TForm2(TForm1& form) : QDialog(&form), form_(form) { setObjectName("TForm2"); }
void TForm2::Open() {}
