#include "board_files.h"

#include <QDate>
#include <QKeySequence>
#include <QShortcut>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QStandardPaths>

#include <array>
#include <cerrno>
#include <cstring>

#include "app/form1.h"
#include "config/file_io.h"
#include "config/tables.h"
#include "device/board_backup.h"
#include "kit.h"

namespace {

constexpr int kMainPage = 2;

struct MenuEntry {
  const char* name;  // objectName of the action
  const char* text;  // English source
  void (*run)(TForm1&);
};

const std::array<MenuEntry, 3> kMenu = {{
    {"Main_Menu_Backup", QT_TRANSLATE_NOOP("Korvo", "Back up the whole board…"), RunBackupDialog},
    {"Main_Menu_Restore", QT_TRANSLATE_NOOP("Korvo", "Restore the whole board…"), RunRestoreDialog},
    {"Main_Menu_About", QT_TRANSLATE_NOOP("Korvo", "About"), ShowAbout},
}};

// Texts of the flows; %1, %2 as each says.
const char* const kCannotWrite = QT_TRANSLATE_NOOP("Korvo", "The backup could not be saved to this file: %1.");
const char* const kCannotOpen = QT_TRANSLATE_NOOP("Korvo", "The file could not be opened: %1.");
const char* const kRejected =
    QT_TRANSLATE_NOOP("Korvo", "This backup cannot be used: %1.\nNothing was written to the board.");
const char* const kNothingDiffers = QT_TRANSLATE_NOOP("Korvo", "The board already holds this backup.");
const char* const kConfirm =
    QT_TRANSLATE_NOOP("Korvo", "The backup differs from the board in %1 profile(s):\n%2\nWrite them to the board?");
const char* const kRestoreFailed = QT_TRANSLATE_NOOP("Korvo",
                                                     "The board did not take the restore.\nWritten: %1\nNot written: %2\n"
                                                     "Check the connection, then restore again.");
const char* const kNone = QT_TRANSLATE_NOOP("Korvo", "none");
const char* const kAbout = QT_TRANSLATE_NOOP("Korvo", "Korvo Arcade Configuration Tool %1\n\nSettings file: %2\n%3");
const char* const kBoardNode = QT_TRANSLATE_NOOP("Korvo", "Board: %1");
const char* const kNoBoard = QT_TRANSLATE_NOOP(
    "Korvo", "No board is held. When the board cannot be opened, see \"Permissions\" in the README.");
//: A profile as the user knows it, "Xbox 360 profile 2": %1 the console, %2 the profile number.
const char* const kSlotTitle = QT_TRANSLATE_NOOP("Korvo", "%1 profile %2");
//: Between the profiles of a list, "Xbox 360 profile 1, Xbox One profile 2".
const char* const kListSeparator = QT_TRANSLATE_NOOP("Korvo", ", ");

QString SlotTitle(int slot) {
  const std::string_view family = ConsoleNames[slot / kProfileCount];
  return Tr(kSlotTitle).arg(QString::fromUtf8(family.data(), family.size())).arg(slot % kProfileCount + 1);
}

QString SlotList(const std::vector<int>& list) {
  if (list.empty()) return Tr(kNone);
  QStringList titles;
  for (int slot : list) titles << SlotTitle(slot);
  return titles.join(Tr(kListSeparator));
}

// The first slot the last load did not read, or -1 when every slot was read.
int FirstUnreadSlot(const Tavrel_Key_Data& model) {
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (!model.slot_read[slot]) return slot;
  return -1;
}

// A backup needs every slot as the board holds it; otherwise it is refused as an edit is.
bool EveryProfileRead(TForm1& form) {
  const int unread = FirstUnreadSlot(form.model);
  if (unread < 0) return true;
  form.TellFailure(Failure::ProfileNotRead, unread);
  return false;
}

QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return documents.isEmpty() || !QDir(documents).exists() ? QDir::homePath() : documents;
}

std::string FileSystemPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

void AddBoardMenu(TForm1& form, QWidget* main_page) {
  form.Main_Menu = new QMenu(main_page);
  form.Main_Menu->setObjectName("Main_Menu");
  for (const MenuEntry& entry : kMenu) {
    QAction* action = form.Main_Menu->addAction(QString::fromUtf8(entry.text));
    action->setObjectName(entry.name);
    auto run = entry.run;
    // Queued: the menu closes before a dialog opens.
    QObject::connect(action, &QAction::triggered, &form, [&form, run] { run(form); }, Qt::QueuedConnection);
  }
  main_page->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(main_page, &QWidget::customContextMenuRequested, &form,
                   [&form, main_page](const QPoint& at) { PopupBoardMenu(form, main_page->mapToGlobal(at)); });
  auto* menu_key = new QShortcut(QKeySequence(Qt::Key_Menu), main_page);
  QObject::connect(menu_key, &QShortcut::activated, &form, [&form, main_page] {
    PopupBoardMenu(form, main_page->mapToGlobal(main_page->rect().center()));
  });
}

bool BoardMenuAvailable(const TForm1& form) {
  return form.PageControl1->currentIndex() == kMainPage && !form.Timer2->isActive() && !form.Timer3->isActive();
}

void PopupBoardMenu(TForm1& form, QPoint global) {
  if (!BoardMenuAvailable(form)) return;
  ApplyBoardMenuLanguage(form);
  form.Main_Menu->popup(global);
}

void ApplyBoardMenuLanguage(TForm1& form) {
  for (const MenuEntry& entry : kMenu) {
    if (auto* action = form.Main_Menu->findChild<QAction*>(entry.name))
      action->setText(Tr(entry.text));
  }
}

void RunBackupDialog(TForm1& form) {
  if (!EveryProfileRead(form)) return;
  const QString offered = QString("korvo-backup-%1.json").arg(QDate::currentDate().toString(Qt::ISODate));
  const std::optional<QString> chosen =
      form.dialogs().SaveFile(&form, DocumentsFolder(), offered, FileKind::BoardBackup);
  if (!chosen || chosen->isEmpty()) return;
  Backup backup;
  backup.tool_version = KORVO_VERSION;
  backup.date = BackupDateNow();
  for (int slot = 0; slot < kSlotCount; ++slot) backup.profiles[slot] = form.model.SlotProfile(slot);
  if (!ReplaceFileAtomically(FileSystemPath(*chosen), WriteBackupText(backup, form.UiLanguage))) {
    form.dialogs().Message(&form, Tr(kCannotWrite).arg(QString::fromLocal8Bit(std::strerror(errno))));
  }
}

void RunRestoreDialog(TForm1& form) {
  if (!EveryProfileRead(form)) return;
  const std::optional<QString> chosen = form.dialogs().OpenFile(&form, DocumentsFolder(), FileKind::BoardBackup);
  if (!chosen || chosen->isEmpty()) return;
  std::string text;
  if (ReadWholeFile(FileSystemPath(*chosen), text) != ReadStatus::Ok) {
    form.dialogs().Message(&form, Tr(kCannotOpen).arg(*chosen));
    return;
  }
  Backup backup;
  std::string error;
  if (!ReadBackupText(text, form.UiLanguage, backup, error)) {
    form.dialogs().Message(&form, Tr(kRejected).arg(QString::fromStdString(error)));
    return;
  }
  std::vector<int> differing;
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (!SameSlot(backup.profiles[slot], form.model.SlotProfile(slot))) differing.push_back(slot);  // model = board
  if (differing.empty()) {
    form.dialogs().Message(&form, Tr(kNothingDiffers));
    return;
  }
  QStringList lines;
  for (int slot : differing) lines << "  " + SlotTitle(slot);
  if (!form.dialogs().Confirm(&form, Tr(kConfirm).arg(differing.size()).arg(lines.join('\n')))) return;
  form.pending_restore = PendingRestore{std::move(backup), std::move(differing)};
  form.RequestJob(RestoreWholeBoard, Saving);
}

void TellRestoreResult(TForm1& form, const RestoreResult& result) {
  if (result.outcome == Outcome::Answered) return;
  std::vector<int> not_written;  // of the slots that differed
  for (const SlotRestoreResult& entry : result.entries)
    if (entry.state != SlotRestore::Written && entry.state != SlotRestore::Unchanged) not_written.push_back(entry.slot);
  form.dialogs().Message(&form, Tr(kRestoreFailed).arg(SlotList(result.written), SlotList(not_written)));
}

void ShowAbout(TForm1& form) {
  const QString board = form.channel.board_handle
                            ? Tr(kBoardNode).arg(QString::fromStdString(form.board_path))
                            : Tr(kNoBoard);
  form.dialogs().Message(&form, Tr(kAbout).arg(KORVO_VERSION, form.settings_file_path, board));
}
