// The profile name dialog.
#pragma once

#include <QDialog>

class TForm1;

class TForm2 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm2(TForm1& form);
  // EditProfileName: shows the mask over the main screen and the dialog with the current name.
  void Open();

 private:
  TForm1& form_;
};
