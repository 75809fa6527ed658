#include "form2.h"

#include <algorithm>

#include <QHideEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QTimer>

#include "app/form1.h"
#include "config/codepage.h"
#include "kit.h"
#include "main_screen.h"

namespace {

constexpr int kClientWidth = 506;
constexpr int kClientHeight = 188;
constexpr int kMaxNameChars = 16;
const QColor kGrey(128, 128, 128);

const LabelText kTitle = {"Label2", "編輯配置名稱", {"微軟正黑體", 24, true},
                          "Edit config name", {"Arial Black", 24, false}};
// A name with characters the board cannot hold in one: %1 lists them, each in quotes.
const Bilingual kRefusedCharacters = {"設備上的配置名稱不能包含這些字元：%1\n請修改名稱，然後再確認一次。",
                                      "A profile name on the board cannot hold these characters: %1\n"
                                      "Change the name, then confirm again."};
const LabelText kConfirm = {"Label1", "確認", {"微軟正黑體", 24, true},
                            "Confirm", {"Arial Black", 24, false}};

// Centres a control horizontally in the dialog's client area.
void CentreHorizontally(QWidget* control) {
  control->move((kClientWidth - control->width()) / 2, control->y());
}

}  // namespace

TForm2::TForm2(TForm1& form) : QDialog(&form), form_(form) {
  setObjectName("TForm2");
  setWindowTitle(form.windowTitle());  // never left empty: Qt would show the internal name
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
  connect(Edit1, &QLineEdit::returnPressed, this, &TForm2::Label1Click);

  Image1 = new PictureControl(this, "Image1", 168, 123);
  Label1 = AddLabel(this, {"Label1", QRect(168, 123, 155, 51), Qt::AlignCenter, Qt::white});
  connect(Label1, &LabelControl::clicked, this, &TForm2::Label1Click);
  Label1->SetFocusable(true);  // after the name field in the Tab order

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(50);
  connect(Timer1, &QTimer::timeout, this, &TForm2::Timer1Timer);

  FormCreate();
}

void TForm2::FormCreate() {
  Edit1->setFont(LabelFontOf("Arial Black", PointsToPixels(16), false));
  SetNamedPicture(Image1, "PNG_EDITNAME_SAVE");  // first, so the control has its size
  CentreHorizontally(Edit1);
  CentreHorizontally(Image1);
  CentreHorizontally(Label1);
  ApplyLabelText(Label2, form_.UiLanguage, kTitle);
  ApplyLabelText(Label1, form_.UiLanguage, kConfirm);
  SetAccessibleNameOnce(Edit1, Label2->text());
}

void TForm2::Open() {
  form_.main_screen->SetMaskVisible(true);
  // Typing stops at 16 characters, but a longer name from the board or a file is shown whole:
  // cutting it here would write the shortened name back on confirmation.
  const QString name = QString::fromStdString(NarrowToUtf8(form_.model.CurrentProfile().profile_name, form_.UiLanguage));
  Edit1->setMaxLength(std::max(kMaxNameChars, static_cast<int>(name.size())));
  Edit1->setText(name);
  // Centre over the main window; shown without blocking, the mask keeps the main screen inert.
  const QRect owner = form_.frameGeometry();
  move(owner.center() - QPoint(width() / 2, height() / 2));
  show();
  raise();
  activateWindow();
  Edit1->setFocus();
}

void TForm2::Label1Click() {
  if (Timer1->isActive()) return;  // a confirmation is already under way
  SetNamedPicture(Image1, "PNG_EDITNAME_SAVE_MARK");
  Timer1->start();
}

void TForm2::Timer1Timer() {
  Timer1->stop();
  SetNamedPicture(Image1, "PNG_EDITNAME_SAVE");
  const NameBytes name = NameToBytes(Edit1->text().toStdString(), form_.UiLanguage);
  if (!name.refused.empty()) {  // never written changed: the dialog stays open to correct it
    QStringList quoted;
    for (const std::string& character : name.refused) quoted << "\"" + QString::fromStdString(character) + "\"";
    form_.dialogs().Message(this, InLanguage(form_.UiLanguage, kRefusedCharacters).arg(quoted.join(' ')));
    return;
  }
  form_.model.edit_name = name.bytes;
  form_.main_screen->SetMaskVisible(false);
  form_.RequestJob(WriteName, Saving);
  hide();
}

void TForm2::hideEvent(QHideEvent* event) {
  form_.main_screen->SetMaskVisible(false);
  QDialog::hideEvent(event);
}
