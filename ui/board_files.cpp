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
#include <utility>
#include <vector>

#include "config/file_io.h"
#include "config/tables.h"
#include "device/board_backup.h"
#include "screen_host.h"

namespace {

struct MenuEntry {
  const char* name;  // objectName of the action
  const char* zh;
  const char* en;
  void (*run)(ScreenHost&);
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

QString Say(const ScreenHost& host, const Text& text) {
  return QString::fromUtf8(host.language() == 1 ? text.zh : text.en);
}

// "Xbox 360 profile 2", as the user knows a slot.
QString SlotTitle(const ScreenHost& host, int slot) {
  const std::string_view family = ConsoleNames[slot / kProfileCount];
  const QString number = QString::number(slot % kProfileCount + 1);
  const QString name = QString::fromUtf8(family.data(), family.size());
  return host.language() == 1 ? name + " 配置 " + number : name + " profile " + number;
}

QString SlotList(const ScreenHost& host, const std::vector<int>& list) {
  if (list.empty()) return Say(host, kNone);
  QStringList titles;
  for (int slot : list) titles << SlotTitle(host, slot);
  return titles.join(host.language() == 1 ? "、" : ", ");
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
bool EveryProfileRead(ScreenHost& host) {
  const int unread = FirstUnreadSlot(host.model());
  if (unread < 0) return true;
  host.TellFailure(Failure::ProfileNotRead, unread);
  return false;
}

QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return documents.isEmpty() || !QDir(documents).exists() ? QDir::homePath() : documents;
}

std::string FileSystemPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

QMenu* AddBoardMenu(ScreenHost& host, QWidget* main_page) {
  auto* menu = new QMenu(main_page);
  QWidget* window = host.dialog_owner();  // the queued work is the window's
  menu->setObjectName("Main_Menu");
  for (const MenuEntry& entry : kMenu) {
    QAction* action = menu->addAction(QString::fromUtf8(entry.en));
    action->setObjectName(entry.name);
    auto run = entry.run;
    // Queued: the menu closes before a dialog opens.
    QObject::connect(action, &QAction::triggered, window, [&host, run] { run(host); }, Qt::QueuedConnection);
  }
  main_page->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(main_page, &QWidget::customContextMenuRequested, window,
                   [&host, menu, main_page](const QPoint& at) { PopupBoardMenu(host, *menu, main_page->mapToGlobal(at)); });
  auto* menu_key = new QShortcut(QKeySequence(Qt::Key_Menu), main_page);
  QObject::connect(menu_key, &QShortcut::activated, window, [&host, menu, main_page] {
    PopupBoardMenu(host, *menu, main_page->mapToGlobal(main_page->rect().center()));
  });
  return menu;
}

bool BoardMenuAvailable(const ScreenHost& host) {
  return host.MainScreenShown() && !host.JobUnderWay() && !host.ActionUnderWay();
}

void PopupBoardMenu(ScreenHost& host, QMenu& menu, QPoint global) {
  if (!BoardMenuAvailable(host)) return;
  ApplyBoardMenuLanguage(host, menu);
  menu.popup(global);
}

void ApplyBoardMenuLanguage(const ScreenHost& host, QMenu& menu) {
  for (const MenuEntry& entry : kMenu) {
    if (auto* action = menu.findChild<QAction*>(entry.name))
      action->setText(QString::fromUtf8(host.language() == 1 ? entry.zh : entry.en));
  }
}

void RunBackupDialog(ScreenHost& host) {
  if (!EveryProfileRead(host)) return;
  const QString offered = QString("korvo-backup-%1.json").arg(QDate::currentDate().toString(Qt::ISODate));
  const std::optional<QString> chosen =
      host.dialogs().SaveFile(host.dialog_owner(), DocumentsFolder(), offered, FileKind::BoardBackup);
  if (!chosen || chosen->isEmpty()) return;
  host.RequestBackup(*chosen);
}

void WriteBoardBackup(ScreenHost& host, const QString& path, const BoardProfiles& board) {
  Backup backup;
  backup.tool_version = KORVO_VERSION;
  backup.date = BackupDateNow();
  backup.profiles = board;
  if (!ReplaceFileAtomically(FileSystemPath(path), WriteBackupText(backup, host.language()))) {
    host.dialogs().Message(host.dialog_owner(), Say(host, kCannotWrite).arg(QString::fromLocal8Bit(std::strerror(errno))));
  }
}

void RunRestoreDialog(ScreenHost& host) {
  if (!EveryProfileRead(host)) return;
  const std::optional<QString> chosen = host.dialogs().OpenFile(host.dialog_owner(), DocumentsFolder(), FileKind::BoardBackup);
  if (!chosen || chosen->isEmpty()) return;
  std::string text;
  if (ReadWholeFile(FileSystemPath(*chosen), text) != ReadStatus::Ok) {
    host.dialogs().Message(host.dialog_owner(), Say(host, kCannotOpen).arg(*chosen));
    return;
  }
  Backup backup;
  std::string error;
  if (!ReadBackupText(text, host.language(), backup, error)) {
    host.dialogs().Message(host.dialog_owner(), Say(host, kRejected).arg(QString::fromStdString(error)));
    return;
  }
  host.RequestRestoreCheck(std::move(backup));  // the board is compared as it is now
}

void ConfirmRestore(ScreenHost& host, Backup backup, const BoardProfiles& board) {
  std::vector<int> differing;
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (!BoardHolds(slot, backup.profiles[slot], board[slot])) differing.push_back(slot);
  if (differing.empty()) {
    host.dialogs().Message(host.dialog_owner(), Say(host, kNothingDiffers));
    return;
  }
  QStringList lines;
  for (int slot : differing) lines << "  " + SlotTitle(host, slot);
  if (!host.dialogs().Confirm(host.dialog_owner(), Say(host, kConfirm).arg(differing.size()).arg(lines.join('\n')))) return;
  host.RequestRestore(PendingRestore{std::move(backup), std::move(differing)});
}

void TellRestoreResult(ScreenHost& host, const RestoreResult& result) {
  if (result.outcome == Outcome::Answered) return;
  host.dialogs().Message(host.dialog_owner(), Say(host, kRestoreFailed).arg(SlotList(host, result.written),
                                                                           SlotList(host, NotWritten(result))));
}

void TellInterruptedRestore(ScreenHost& host, const RestoreResult& result) {
  host.dialogs().Message(host.dialog_owner(), Say(host, kRestoreInterrupted).arg(SlotList(host, result.written),
                                                                                SlotList(host, NotWritten(result))));
}

void ShowAbout(ScreenHost& host) {
  const std::optional<std::string> held = host.HeldBoardPath();
  const QString board = held ? Say(host, kBoardNode).arg(QString::fromStdString(*held)) : Say(host, kNoBoard);
  host.dialogs().Message(host.dialog_owner(), Say(host, kAbout).arg(KORVO_VERSION, host.settings_file_path(), board));
}
