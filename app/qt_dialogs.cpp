// The file dialogs and message boxes of the real program.
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "app/application.h"
#include "app/form1.h"

namespace {

const char kBinFilter[] = "BIN (*.bin)";

class QtDialogs final : public Dialogs {
 public:
  std::optional<QString> SaveFile(QWidget* parent, const QString& folder, const QString& file_name) override {
    QFileDialog dialog(parent, QString(), folder, kBinFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix("bin");
    dialog.selectFile(file_name);
    return Run(dialog);
  }

  std::optional<QString> OpenFile(QWidget* parent, const QString& folder) override {
    QFileDialog dialog(parent, QString(), folder, kBinFilter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Run(dialog);
  }

  void Message(QWidget* parent, const QString& text) override {
    QMessageBox::information(parent, kWindowTitle, text);
  }

 private:
  static std::optional<QString> Run(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
  }
};

}  // namespace

std::unique_ptr<Dialogs> MakeQtDialogs() { return std::make_unique<QtDialogs>(); }
