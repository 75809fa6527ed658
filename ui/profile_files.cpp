#include "profile_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVariant>
#include <QWidget>

#include <array>

#include "board_files.h"
#include "config/codepage.h"
#include "editing_kit.h"
#include "kit.h"
#include "main_screen.h"
#include "screen_host.h"

namespace {

struct Message {
  ProfileFileResult result;
  const char* text;  // English source
};

// What the user is told when an export or import does not go through.
// %1, in the backup's: the menu entry that restores a backup.
constexpr std::array<Message, 7> kMessages = {{
    {ProfileFileResult::CannotWrite, QT_TRANSLATE_NOOP("Korvo", "The profile could not be saved to this file.")},
    {ProfileFileResult::CannotOpen, QT_TRANSLATE_NOOP("Korvo", "The file could not be opened.")},
    {ProfileFileResult::TooShort, QT_TRANSLATE_NOOP("Korvo", "This file is too short to be a profile file.")},
    {ProfileFileResult::TooLarge,
     QT_TRANSLATE_NOOP("Korvo", "This file is too large to be a profile file, which is 109 bytes.")},
    {ProfileFileResult::WholeBackup,
     QT_TRANSLATE_NOOP("Korvo", "This is a backup of the whole board, not a profile file.\n"
                                "To write it to the board, choose “%1” in the menu (right click).")},
    {ProfileFileResult::WrongMagic, QT_TRANSLATE_NOOP("Korvo", "This is not a Korvo profile file.")},
    {ProfileFileResult::BadContent,
     QT_TRANSLATE_NOOP("Korvo", "The profile file holds a key function this board does not know.")},
}};

//: Before an import: %1 the file's profile name, %2 the file, %3 the profile it replaces
//: ("Xbox 360 profile 2"), %4 that profile's name.
const char* const kImportQuestion =
    QT_TRANSLATE_NOOP("Korvo", "Import the profile “%1” from %2?\nIt replaces %3, “%4”, on the board.");
//: After an import: %1 the profile name written, %2 the profile ("Xbox 360 profile 2").
const char* const kImportedNote = QT_TRANSLATE_NOOP("Korvo", "Imported “%1” into %2");

int CurrentSlot(ScreenHost& host) {
  return host.model().console_type * kProfileCount + host.model().profile_index;
}

// A profile's name as the main screen shows it; a file's empty name as the board will show it.
QString NameShown(ScreenHost& host, const std::string& bytes) {
  const int profile = host.model().profile_index;
  return ShownProfileName(bytes.empty() ? DefaultProfileName(profile) : bytes, profile, host.language());
}

void Report(ScreenHost& host, ProfileFileResult result) {
  for (const Message& m : kMessages) {
    if (m.result == result) {
      const QString text = Tr(m.text);
      host.dialogs().Message(host.dialog_owner(), text.contains(QLatin1String("%1")) ? text.arg(RestoreMenuText()) : text);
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
  if (result != ProfileFileResult::Accepted) return Report(host, result);
  const Tavrel_Key_Data& model = host.model();
  const QString question = Tr(kImportQuestion)
                               .arg(NameShown(host, model.edit_name), QFileInfo(*chosen).fileName(),
                                    SlotTitle(CurrentSlot(host)), NameShown(host, model.CurrentProfile().profile_name));
  if (!host.dialogs().Confirm(host.dialog_owner(), question)) return;
  host.RequestJob(WriteImported, Saving);
}

void NoteImported(ScreenHost& host) {
  ShowMainScreenNote(host.dialog_owner(),
                     Tr(kImportedNote).arg(NameShown(host, host.model().CurrentProfile().profile_name),
                                           SlotTitle(CurrentSlot(host))));
}
