#include "profile_files.h"

#include <QFile>
#include <QFileInfo>

#include <array>

#include "app/form1.h"
#include "config/codepage.h"

namespace {

struct Message {
  ProfileFileResult result;
  const char* zh;
  const char* en;
};

// What the user is told when an export or import does not go through.
constexpr std::array<Message, 5> kMessages = {{
    {ProfileFileResult::CannotWrite, "無法將配置儲存至此檔案。", "The profile could not be saved to this file."},
    {ProfileFileResult::CannotOpen, "無法開啟檔案。", "The file could not be opened."},
    {ProfileFileResult::TooShort, "檔案太短，不是有效的配置檔。", "This file is too short to be a profile file."},
    {ProfileFileResult::WrongMagic, "這不是 Korvo 配置檔。", "This is not a Korvo profile file."},
    {ProfileFileResult::BadContent, "配置檔含有此設備不認得的按鈕功能。",
     "The profile file holds a key function this board does not know."},
}};

void Report(TForm1& form, ProfileFileResult result) {
  for (const Message& m : kMessages) {
    if (m.result == result) {
      form.dialogs().Message(&form, QString::fromUtf8(form.UiLanguage == 1 ? m.zh : m.en));
      return;
    }
  }
}

// The profile name offered as the export file name: no folder separators, no control characters.
QString OfferedFileName(const TForm1& form) {
  QString name = QString::fromStdString(NarrowToUtf8(form.model.CurrentProfile().profile_name, form.UiLanguage));
  QString clean;
  for (QChar c : name) {
    if (c == '/' || c == '\\' || c.category() == QChar::Other_Control) continue;
    clean += c;
  }
  clean = clean.trimmed();
  if (clean == "." || clean == "..") clean.clear();
  return clean;
}

// The save dialog's default extension: a chosen name without one gets ".bin".
QString WithDefaultExtension(const QString& path) {
  return QFileInfo(path).suffix().isEmpty() ? path + ".bin" : path;
}

std::string FileSystemPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

void RunExportDialog(TForm1& form) {
  const std::optional<QString> chosen = form.dialogs().SaveFile(&form, form.start_directory, OfferedFileName(form));
  if (!chosen || chosen->isEmpty()) return;
  const ProfileFileResult result = form.model.WriteProfileFile(FileSystemPath(WithDefaultExtension(*chosen)), form.UiLanguage);
  if (result != ProfileFileResult::Written) Report(form, result);
}

void RunImportDialog(TForm1& form) {
  const std::optional<QString> chosen = form.dialogs().OpenFile(&form, form.start_directory);
  if (!chosen || chosen->isEmpty()) return;
  const ProfileFileResult result = form.model.ReadProfileFileForWrite(FileSystemPath(*chosen), form.UiLanguage);
  if (result == ProfileFileResult::Accepted) {
    form.RequestJob(WriteImported, Saving);
  } else {
    Report(form, result);
  }
}
