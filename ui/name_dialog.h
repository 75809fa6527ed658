// The profile name dialog: edits the current profile's name, then hands the board write to a job.
#pragma once

#include <QDialog>

class QLineEdit;
class QTimer;
class LabelControl;
class MainScreen;
class PictureControl;
class ScreenHost;

class NameDialog : public QDialog {
  Q_OBJECT
 public:
  // Opens over owner, masking the main screen while shown.
  NameDialog(ScreenHost& host, MainScreen& main_screen, QWidget* owner);
  // Shows the mask over the main screen and the dialog with the current profile's name.
  void Open();

  QLineEdit* Edit1 = nullptr;
  PictureControl* Image1 = nullptr;
  LabelControl* Label1 = nullptr;
  LabelControl* Label2 = nullptr;
  LabelControl* Label3 = nullptr;  // the count of characters typed against the limit: "5/16"
  QTimer* confirm_timer = nullptr;  // 50 ms: the confirmation runs on its tick

  void OnConfirmClicked();  // Label1, or Enter in Edit1
  void OnConfirmTick();

 protected:
  void hideEvent(QHideEvent* event) override;  // the mask goes with the dialog

 private:
  void ApplyDesign();
  void ShowCount();
  ScreenHost& host_;
  MainScreen& main_screen_;
};
