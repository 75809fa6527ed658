// The file dialogs and message boxes of the real program.
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/application.h"
#include "app/main_window.h"
#include "ui/kit.h"

namespace {

// The filter (English source) and default extension of each kind of file.
struct FileFilter {
  // FilterOf looks a row up by this; a kind without a row gets the Profile filter and suffix, so a
  // new kind needs its own row.
  FileKind kind;
  const char* text;
  // Written without the dot. Qt adds it to a typed name that has no suffix: "pad" saved as a
  // Profile becomes "pad.bin".
  const char* suffix;
};
constexpr FileFilter kFilters[] = {
    {FileKind::Profile, QT_TRANSLATE_NOOP("Korvo", "BIN (*.bin)"), "bin"},
    {FileKind::BoardBackup, QT_TRANSLATE_NOOP("Korvo", "Board backup (*.json)"), "json"},
    {FileKind::LibraryProfile, QT_TRANSLATE_NOOP("Korvo", "Profiles (*.bin *.json)"), "bin"},
};

const FileFilter& FilterOf(FileKind kind) {
  for (const FileFilter& filter : kFilters)
    if (filter.kind == kind) return filter;
  return kFilters[0];
}

class QtDialogs final : public Dialogs {
 public:
  // AnyFile lets the user type a name that does not exist yet. A LibraryProfile name typed without
  // a suffix gets "bin", although its filter also shows JSON files.
  std::optional<QString> SaveFile(QWidget* parent, const QString& folder, const QString& file_name,
                                  FileKind kind) override {
    QFileDialog dialog(parent, QString(), folder, FilterText(kind));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(FilterOf(kind).suffix);
    dialog.selectFile(file_name);
    return Run(dialog);
  }

  std::optional<QString> OpenFile(QWidget* parent, const QString& folder, FileKind kind) override {
    QFileDialog dialog(parent, QString(), folder, FilterText(kind));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Exactly one file that exists can be picked, so the first entry taken by Run is the whole
    // selection.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Run(dialog);
  }

  void Message(QWidget* parent, const QString& text) override {
    ShowMessageBox(parent, QMessageBox::Information, text);
  }

  bool Confirm(QWidget* parent, const QString& text) override {
    // Only Yes gives true; whatever else the box returns counts as a refusal.
    return ShowMessageBox(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  }

  // Returns a row index into `lines`, not the text, so two equal lines can still be told apart.
  std::optional<int> Choose(QWidget* parent, const QString& text, const QStringList& lines, int current) override {
    QDialog dialog(parent);
    dialog.setWindowTitle(kWindowTitle);
    // The layout and widgets are children of the dialog on the stack and are destroyed with it on
    // every return.
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(text, &dialog);
    label->setTextFormat(Qt::PlainText);  // names from the board are never markup
    label->setWordWrap(true);
    auto* list = new QListWidget(&dialog);
    list->addItems(lines);  // list items are plain text
    // Must follow addItems, because the row has to exist before it can be made current.
    list->setCurrentRow(current);
    label->setBuddy(list);
    list->setAccessibleName(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addWidget(buttons);
    list->setFocus();
    // With no lines, or with nothing selected, currentRow() is -1, so even Ok gives no choice.
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return std::nullopt;
    return list->currentRow();
  }

  // An empty field accepted with Ok returns an empty string; only a cancelled dialog returns
  // nullopt. Callers must tell the two apart.
  std::optional<QString> AskText(QWidget* parent, const QString& text, const QString& initial) override {
    QDialog dialog(parent);
    dialog.setWindowTitle(kWindowTitle);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(text, &dialog);
    label->setTextFormat(Qt::PlainText);  // names from files are never markup
    label->setWordWrap(true);
    auto* line = new QLineEdit(initial, &dialog);
    label->setBuddy(line);
    line->setAccessibleName(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(line);
    layout->addWidget(buttons);
    // With the initial text selected, the first key typed replaces it.
    line->selectAll();
    line->setFocus();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return line->text();
  }

 private:
  QString FilterText(FileKind kind) const {
    // The table keeps the English source, and translation happens here each time a dialog is
    // built.
    return Tr(FilterOf(kind).text);
  }

  static std::optional<QString> Run(QFileDialog& dialog) {
    // A cancelled dialog and an accepted one without a file look the same to the caller.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
  }
};

}  // namespace

// QtDialogs is local to this file, so callers get it through this function and own the result.
std::unique_ptr<Dialogs> MakeQtDialogs() { return std::make_unique<QtDialogs>(); }
