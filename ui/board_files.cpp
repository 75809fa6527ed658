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

namespace {

constexpr int kMainPage = 2;

struct MenuEntry {
  const char* name;  // objectName of the action
  const char* zh;
  const char* en;
  void (*run)(TForm1&);
};

const std::array<MenuEntry, 3> kMenu = {{
    {"Main_Menu_Backup", "備份整個設備…", "Back up the whole board…", RunBackupDialog},
    {"Main_Menu_Restore", "還原整個設備…", "Restore the whole board…", RunRestoreDialog},
    {"Main_Menu_About", "關於", "About", ShowAbout},
}};

// Texts of the flows; %1, %2 as each says.
struct Text {
  const char* zh;
  const char* en;
};
const Text kCannotWrite = {"無法將備份儲存至此檔案：%1。", "The backup could not be saved to this file: %1."};
const Text kCannotOpen = {"無法開啟檔案：%1。", "The file could not be opened: %1."};
const Text kRejected = {"無法使用此備份檔：%1。\n設備上的內容沒有任何變更。",
                        "This backup cannot be used: %1.\nNothing was written to the board."};
const Text kNothingDiffers = {"設備上的內容已與此備份相同。", "The board already holds this backup."};
const Text kConfirm = {"此備份與設備上的 %1 個配置不同：\n%2\n要將它們寫入設備嗎？",
                       "The backup differs from the board in %1 profile(s):\n%2\nWrite them to the board?"};
const Text kRestoreFailed = {"設備沒有接受還原。\n已寫入：%1\n未寫入：%2\n請檢查連線，然後再還原一次。",
                             "The board did not take the restore.\nWritten: %1\nNot written: %2\n"
                             "Check the connection, then restore again."};
const Text kRestoreInterrupted = {"還原因設備被拔除而中斷。\n已寫入：%1\n未寫入：%2\n請再還原一次以寫入其餘配置。",
                                  "The restore was cut short when the board was unplugged.\nWritten: %1\n"
                                  "Not written: %2\nRestore again to write the rest."};
const Text kNone = {"無", "none"};
const Text kAbout = {"Korvo 大搖台設定工具 %1\n\n設定檔：%2\n%3", "Korvo Arcade Configuration Tool %1\n\nSettings file: %2\n%3"};
const Text kBoardNode = {"設備：%1", "Board: %1"};
const Text kNoBoard = {"未連接設備。無法開啟設備時，請參閱 README 的「Permissions」一節。",
                       "No board is held. When the board cannot be opened, see \"Permissions\" in the README."};

QString Say(const TForm1& form, const Text& text) { return QString::fromUtf8(form.UiLanguage == 1 ? text.zh : text.en); }

// "Xbox 360 profile 2", as the user knows a slot.
QString SlotTitle(const TForm1& form, int slot) {
  const std::string_view family = ConsoleNames[slot / kProfileCount];
  const QString number = QString::number(slot % kProfileCount + 1);
  const QString name = QString::fromUtf8(family.data(), family.size());
  return form.UiLanguage == 1 ? name + " 配置 " + number : name + " profile " + number;
}

QString SlotList(const TForm1& form, const std::vector<int>& list) {
  if (list.empty()) return Say(form, kNone);
  QStringList titles;
  for (int slot : list) titles << SlotTitle(form, slot);
  return titles.join(form.UiLanguage == 1 ? "、" : ", ");
}

// The slots of a restore that differed and were not written.
std::vector<int> NotWritten(const RestoreResult& result) {
  std::vector<int> not_written;
  for (const SlotRestoreResult& entry : result.entries)
    if (entry.state != SlotRestore::Written && entry.state != SlotRestore::Unchanged) not_written.push_back(entry.slot);
  return not_written;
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
    QAction* action = form.Main_Menu->addAction(QString::fromUtf8(entry.en));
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
      action->setText(QString::fromUtf8(form.UiLanguage == 1 ? entry.zh : entry.en));
  }
}

void RunBackupDialog(TForm1& form) {
  if (!EveryProfileRead(form)) return;
  const QString offered = QString("korvo-backup-%1.json").arg(QDate::currentDate().toString(Qt::ISODate));
  const std::optional<QString> chosen =
      form.dialogs().SaveFile(&form, DocumentsFolder(), offered, FileKind::BoardBackup);
  if (!chosen || chosen->isEmpty()) return;
  form.pending_backup_path = *chosen;
  form.RequestJob(BackUpWholeBoard, Loading);
}

void WriteBoardBackup(TForm1& form, const QString& path, const BoardProfiles& board) {
  Backup backup;
  backup.tool_version = KORVO_VERSION;
  backup.date = BackupDateNow();
  backup.profiles = board;
  if (!ReplaceFileAtomically(FileSystemPath(path), WriteBackupText(backup, form.UiLanguage))) {
    form.dialogs().Message(&form, Say(form, kCannotWrite).arg(QString::fromLocal8Bit(std::strerror(errno))));
  }
}

void RunRestoreDialog(TForm1& form) {
  if (!EveryProfileRead(form)) return;
  const std::optional<QString> chosen = form.dialogs().OpenFile(&form, DocumentsFolder(), FileKind::BoardBackup);
  if (!chosen || chosen->isEmpty()) return;
  std::string text;
  if (ReadWholeFile(FileSystemPath(*chosen), text) != ReadStatus::Ok) {
    form.dialogs().Message(&form, Say(form, kCannotOpen).arg(*chosen));
    return;
  }
  Backup backup;
  std::string error;
  if (!ReadBackupText(text, form.UiLanguage, backup, error)) {
    form.dialogs().Message(&form, Say(form, kRejected).arg(QString::fromStdString(error)));
    return;
  }
  form.pending_restore = PendingRestore{std::move(backup), {}};
  form.RequestJob(ReadForRestore, Loading);  // the board is compared as it is now
}

void ConfirmRestore(TForm1& form, const BoardProfiles& board) {
  if (!form.pending_restore) return;
  PendingRestore& restore = *form.pending_restore;
  restore.differing.clear();
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (!BoardHolds(slot, restore.backup.profiles[slot], board[slot])) restore.differing.push_back(slot);
  QStringList lines;
  for (int slot : restore.differing) lines << "  " + SlotTitle(form, slot);
  if (restore.differing.empty()) {
    form.dialogs().Message(&form, Say(form, kNothingDiffers));
  } else if (form.dialogs().Confirm(&form, Say(form, kConfirm).arg(restore.differing.size()).arg(lines.join('\n')))) {
    form.RequestJob(RestoreWholeBoard, Saving);
    return;
  }
  form.pending_restore.reset();
}

void TellRestoreResult(TForm1& form, const RestoreResult& result) {
  if (result.outcome == Outcome::Answered) return;
  form.dialogs().Message(&form, Say(form, kRestoreFailed).arg(SlotList(form, result.written),
                                                               SlotList(form, NotWritten(result))));
}

void TellInterruptedRestore(TForm1& form) {
  if (!form.interrupted_restore || !form.channel.board_handle) return;
  const RestoreResult result = std::move(*form.interrupted_restore);
  form.interrupted_restore.reset();
  form.dialogs().Message(&form, Say(form, kRestoreInterrupted).arg(SlotList(form, result.written),
                                                                    SlotList(form, NotWritten(result))));
}

void ShowAbout(TForm1& form) {
  const QString board = form.channel.board_handle
                            ? Say(form, kBoardNode).arg(QString::fromStdString(form.board_path))
                            : Say(form, kNoBoard);
  form.dialogs().Message(&form, Say(form, kAbout).arg(KORVO_VERSION, form.settings_file_path, board));
}
