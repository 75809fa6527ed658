#include "profile_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVariant>
#include <QWidget>

#include <array>

#include "config/codepage.h"
#include "kit.h"
#include "main_screen.h"
#include "screen_host.h"

namespace {

struct Message {
  ProfileFileResult result;
  const char* text;  // English source
};

// What the user is told when an export or import does not go through.
constexpr std::array<Message, 5> kMessages = {{
    {ProfileFileResult::CannotWrite, QT_TRANSLATE_NOOP("Korvo", "The profile could not be saved to this file.")},
    {ProfileFileResult::CannotOpen, QT_TRANSLATE_NOOP("Korvo", "The file could not be opened.")},
    {ProfileFileResult::TooShort, QT_TRANSLATE_NOOP("Korvo", "This file is too short to be a profile file.")},
    {ProfileFileResult::WrongMagic, QT_TRANSLATE_NOOP("Korvo", "This is not a Korvo profile file.")},
    {ProfileFileResult::BadContent,
     QT_TRANSLATE_NOOP("Korvo", "The profile file holds a key function this board does not know.")},
}};

void Report(ScreenHost& host, ProfileFileResult result) {
  for (const Message& m : kMessages) {
    if (m.result == result) {
      host.dialogs().Message(host.dialog_owner(), Tr(m.text));
      return;
    }
  }
}

// The profile name offered as the export file name: no folder separators, no control characters.
QString OfferedFileName(ScreenHost& host) {
  QString name = QString::fromStdString(NarrowToUtf8(host.model().CurrentProfile().profile_name, host.language()));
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

// Kept on the window, so it lasts as long as the window does.
constexpr const char* kLastFolderProperty = "korvo_last_folder";

QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return documents.isEmpty() || !QDir(documents).exists() ? QDir::homePath() : documents;
}

}  // namespace

QString StartingFolder(ScreenHost& host) {
  const QString last = host.dialog_owner()->property(kLastFolderProperty).toString();
  return !last.isEmpty() && QDir(last).exists() ? last : DocumentsFolder();
}

void RememberFolder(ScreenHost& host, const QString& chosen_file) {
  host.dialog_owner()->setProperty(kLastFolderProperty, QFileInfo(chosen_file).absolutePath());
}

void RunExportDialog(ScreenHost& host) {
  const std::optional<QString> chosen =
      host.dialogs().SaveFile(host.dialog_owner(), StartingFolder(host), OfferedFileName(host));
  if (!chosen || chosen->isEmpty()) return;
  RememberFolder(host, *chosen);
  const QString path = WithDefaultExtension(*chosen);
  const ProfileFileResult result = host.model().WriteProfileFile(FileSystemPath(path), host.language());
  if (result != ProfileFileResult::Written) return Report(host, result);
  NoteExported(host.dialog_owner(), path);
}

void RunImportDialog(ScreenHost& host) {
  const std::optional<QString> chosen = host.dialogs().OpenFile(host.dialog_owner(), StartingFolder(host));
  if (!chosen || chosen->isEmpty()) return;
  RememberFolder(host, *chosen);
  const ProfileFileResult result = host.model().ReadProfileFileForWrite(FileSystemPath(*chosen), host.language());
  if (result == ProfileFileResult::Accepted) {
    host.RequestJob(WriteImported, Saving);
  } else {
    Report(host, result);
  }
}
