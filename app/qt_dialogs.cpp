// The file dialogs and message boxes of the real program.
#include <QFileDialog>

#include "app/application.h"
#include "app/main_window.h"

namespace {

// The filter and default extension of each kind of file, in both languages.
struct FileFilter {
  FileKind kind;
  const char* zh;
  const char* en;
  const char* suffix;
};
constexpr FileFilter kFilters[] = {
    {FileKind::Profile, "BIN (*.bin)", "BIN (*.bin)", "bin"},
    {FileKind::BoardBackup, "整個設備的備份 (*.json)", "Board backup (*.json)", "json"},
};

const FileFilter& FilterOf(FileKind kind) {
  for (const FileFilter& filter : kFilters)
    if (filter.kind == kind) return filter;
  return kFilters[0];
}

class QtDialogs final : public Dialogs {
 public:
  explicit QtDialogs(int ui_language) : ui_language_(ui_language) {}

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
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Run(dialog);
  }

  void Message(QWidget* parent, const QString& text) override {
    ShowMessageBox(parent, QMessageBox::Information, text);
  }

  bool Confirm(QWidget* parent, const QString& text) override {
    return ShowMessageBox(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  }

 private:
  QString FilterText(FileKind kind) const {
    const FileFilter& filter = FilterOf(kind);
    return QString::fromUtf8(ui_language_ == 1 ? filter.zh : filter.en);
  }

  static std::optional<QString> Run(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
  }

  int ui_language_;
};

}  // namespace

std::unique_ptr<Dialogs> MakeQtDialogs(int ui_language) { return std::make_unique<QtDialogs>(ui_language); }
