#include "name_dialog.h"

#include <algorithm>

#include <QHideEvent>
#include <QLocale>
#include <QLineEdit>
#include <QShortcut>
#include <QTimer>

#include "config/codepage.h"
#include "config/ui_language.h"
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
// Characters the interface language's code page lacks: the board could hold them in another
// code page. %1 the code page, %2 the characters in quotes, %3 the languages that write them.
constexpr const char* kNotInCodePage =
    QT_TRANSLATE_NOOP("Korvo", "This interface language writes profile names in code page %1, which has no %2.\n"
                               "Change the name, or start the tool in a language that writes them: %3.");
constexpr const char* kNotInAnyCodePage =
    QT_TRANSLATE_NOOP("Korvo", "This interface language writes profile names in code page %1, which has no %2, "
                               "nor does any other language's.\nChange the name, then confirm again.");
//: What a reader hears of the name field's limit: %1 the characters typed, %2 the most it takes.
constexpr const char* kCount = QT_TRANSLATE_NOOP("Korvo", "%1 of at most %2 characters");
const LabelText kConfirm = {"Label1", QT_TRANSLATE_NOOP("Korvo", "Confirm"), {"微軟正黑體", 24, true},
                            {"Arial Black", 24, false}};

// Centres a control horizontally in the dialog's client area.
void CentreHorizontally(QWidget* control) {
  control->move((kClientWidth - control->width()) / 2, control->y());
}

// Whether the code page of the language writes every one of the characters.
bool Writes(int ui_language, const std::vector<std::string>& characters) {
  return std::all_of(characters.begin(), characters.end(), [ui_language](const std::string& c) {
    return NameToBytes(c, ui_language).refused.empty();
  });
}

// The languages whose code page writes the characters, each with the setting that starts the
// tool in it: "日本語 (LANGUAGE=ja)"; empty when none does.
QString LanguagesWriting(const std::vector<std::string>& characters) {
  QStringList languages;
  for (const Language language : AllLanguages()) {
    if (!Writes(language, characters)) continue;
    const QString file = QString::fromLatin1(LanguageFileName(language));
    languages << QStringLiteral("%1 (LANGUAGE=%2)").arg(QLocale(file).nativeLanguageName(), file);
  }
  return languages.join(QStringLiteral(", "));
}

// Why the name is refused: characters the code page lacks, or (the board's own limit) ones
// whose bytes would end the name.
QString RefusalText(const NameBytes& name, int ui_language) {
  const QString quoted = QString::fromStdString(QuotedRefusals(name));
  const bool lacked = std::any_of(name.refused.begin(), name.refused.end(), [ui_language](const std::string& c) {
    return NarrowToUtf8(Utf8ToNarrow(c, ui_language), ui_language) != c;
  });
  if (!lacked) return Tr(kRefusedCharacters).arg(quoted);
  const QString code_page = QString::fromLatin1(NarrowCodePageName(ui_language));
  const QString languages = LanguagesWriting(name.refused);
  if (languages.isEmpty()) return Tr(kNotInAnyCodePage).arg(code_page, quoted);
  return Tr(kNotInCodePage).arg(code_page, quoted, languages);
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
  // Typing stops at the limit: the count beside the field says where it is.
  Label3 = AddLabel(this, {"Label3", QRect(396, 80, 102, 22), kLeft, kGrey, "Arial", 13});
  connect(Edit1, &QLineEdit::textChanged, this, &NameDialog::ShowCount);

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

void NameDialog::ShowCount() {
  const int typed = int(Edit1->text().size());
  Label3->SetText(QStringLiteral("%1/%2").arg(typed).arg(Edit1->maxLength()));
  Edit1->setAccessibleDescription(Tr(kCount).arg(typed).arg(Edit1->maxLength()));
}

void NameDialog::Open() {
  main_screen_.SetMaskVisible(true);
  // Typing stops at 16 characters, but a longer name from the board or a file is shown whole:
  // cutting it here would write the shortened name back on confirmation.
  const QString name = QString::fromStdString(NarrowToUtf8(host_.model().CurrentProfile().profile_name, host_.language()));
  Edit1->setMaxLength(std::max(kMaxNameChars, static_cast<int>(name.size())));
  Edit1->setText(name);
  ShowCount();  // the limit may have changed with the name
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
    host_.dialogs().Message(this, RefusalText(name, host_.language()));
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
