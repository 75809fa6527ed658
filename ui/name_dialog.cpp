#include "name_dialog.h"

#include <algorithm>

#include <QHideEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QTimer>

#include "config/codepage.h"
#include "kit.h"
#include "main_screen.h"
#include "screen_host.h"

namespace {

constexpr int kClientWidth = 506;
constexpr int kClientHeight = 188;
constexpr int kMaxNameChars = 16;
const QColor kGrey(128, 128, 128);

const LabelText kTitle = {"Label2", QT_TRANSLATE_NOOP("Korvo", "Edit config name"), {"微軟正黑體", 24, true},
                          {"Arial Black", 24, false}};
// A name with characters the board cannot hold in one: %1 lists them, each in quotes.
constexpr const char* kRefusedCharacters =
    QT_TRANSLATE_NOOP("Korvo", "A profile name on the board cannot hold these characters: %1\n"
                               "Change the name, then confirm again.");
const LabelText kConfirm = {"Label1", QT_TRANSLATE_NOOP("Korvo", "Confirm"), {"微軟正黑體", 24, true},
                            {"Arial Black", 24, false}};

// Centres a control horizontally in the dialog's client area.
void CentreHorizontally(QWidget* control) {
  control->move((kClientWidth - control->width()) / 2, control->y());
}

}  // namespace

NameDialog::NameDialog(ScreenHost& host, MainScreen& main_screen, QWidget* owner)
    : QDialog(owner), host_(host), main_screen_(main_screen) {
  setObjectName("TForm2");  // the design's name
  setWindowTitle(owner->windowTitle());  // never left empty: Qt would show the internal name
  setFixedSize(kClientWidth, kClientHeight);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);

  Label2 = AddLabel(this, {"Label2", QRect(8, 8, 489, 49), Qt::AlignCenter, kGrey});

  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setGeometry(120, 72, 273, 37);
  Edit1->setAlignment(Qt::AlignCenter);
  Edit1->setMaxLength(kMaxNameChars);
  Edit1->setFrame(true);
  Edit1->setStyleSheet("QLineEdit { background: white; color: grey; border: 1px solid #b8bcc4;"
      " border-top-color: #8a8f99; border-radius: 3px; }");
  connect(Edit1, &QLineEdit::returnPressed, this, &NameDialog::OnConfirmClicked);

  Image1 = new PictureControl(this, "Image1", 168, 123);
  Label1 = AddLabel(this, {"Label1", QRect(168, 123, 155, 51), Qt::AlignCenter, Qt::white});
  connect(Label1, &LabelControl::clicked, this, &NameDialog::OnConfirmClicked);
  Label1->SetFocusable(true);  // after the name field in the Tab order

  confirm_timer = new QTimer(this);
  confirm_timer->setObjectName("Timer1");  // the design's name
  confirm_timer->setInterval(50);
  connect(confirm_timer, &QTimer::timeout, this, &NameDialog::OnConfirmTick);

  ApplyDesign();
}

void NameDialog::ApplyDesign() {
  Edit1->setFont(LabelFontOf("Arial Black", PointsToPixels(16), false));
  SetNamedPicture(Image1, "PNG_EDITNAME_SAVE");  // first, so the control has its size
  CentreHorizontally(Edit1);
  CentreHorizontally(Image1);
  CentreHorizontally(Label1);
  ApplyLabelText(Label2, host_.language(), kTitle);
  ApplyLabelText(Label1, host_.language(), kConfirm);
  SetAccessibleNameOnce(Edit1, Label2->text());
}

void NameDialog::Open() {
  main_screen_.SetMaskVisible(true);
  // Typing stops at 16 characters, but a longer name from the board or a file is shown whole:
  // cutting it here would write the shortened name back on confirmation.
  const QString name = QString::fromStdString(NarrowToUtf8(host_.model().CurrentProfile().profile_name, host_.language()));
  Edit1->setMaxLength(std::max(kMaxNameChars, static_cast<int>(name.size())));
  Edit1->setText(name);
  // Centre over the main window; shown without blocking, the mask keeps the main screen inert.
  const QRect owner = parentWidget()->frameGeometry();
  move(owner.center() - QPoint(width() / 2, height() / 2));
  show();
  raise();
  activateWindow();
  Edit1->setFocus();
}

void NameDialog::OnConfirmClicked() {
  if (confirm_timer->isActive()) return;  // a confirmation is already under way
  SetNamedPicture(Image1, "PNG_EDITNAME_SAVE_MARK");
  confirm_timer->start();
}

void NameDialog::OnConfirmTick() {
  confirm_timer->stop();
  SetNamedPicture(Image1, "PNG_EDITNAME_SAVE");
  const NameBytes name = NameToBytes(Edit1->text().toStdString(), host_.language());
  if (!name.refused.empty()) {  // never written changed: the dialog stays open to correct it
    host_.dialogs().Message(this, Tr(kRefusedCharacters).arg(QString::fromStdString(QuotedRefusals(name))));
    return;
  }
  host_.model().edit_name = name.bytes;
  main_screen_.SetMaskVisible(false);
  host_.RequestJob(WriteName, Saving);
  hide();
}

void NameDialog::hideEvent(QHideEvent* event) {
  main_screen_.SetMaskVisible(false);
  QDialog::hideEvent(event);
}
