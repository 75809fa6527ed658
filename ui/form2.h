// The profile name dialog: edits the current profile's name, then hands the board write to a job.
#pragma once

#include <QDialog>

class TForm1;
class QLineEdit;
class QTimer;
class PictureControl;
class LabelControl;

class TForm2 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm2(TForm1& form);
  // Shows the mask over the main screen and the dialog with the current profile's name.
  void Open();

  QLineEdit* Edit1 = nullptr;
  PictureControl* Image1 = nullptr;
  LabelControl* Label1 = nullptr;
  LabelControl* Label2 = nullptr;
  QTimer* Timer1 = nullptr;  // 50 ms: the confirmation runs on its tick

  void Label1Click();  // confirm (also Enter in Edit1)
  void Timer1Timer();

 protected:
  void hideEvent(QHideEvent* event) override;  // FormHide: the mask goes with the dialog

 private:
  void FormCreate();
  TForm1& form_;
};
