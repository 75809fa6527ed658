/*
 * Builds the main screen's context menu and runs the dialogs of its backup, restore, copy and
 * about entries. Each flow works through a ScreenHost, which supplies the model, the dialogs and
 * the language, and hands the board work back to it through a Request call. Backup and restore are
 * therefore split: the Run function deals with the chosen file, and WriteBoardBackup or
 * ConfirmRestore continues with the board's profiles passed in as an argument. Backup, restore and
 * copy all stop at once when the model has a slot that was not read.
 */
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
#include "editing_kit.h"
#include "kit.h"
#include "library_dialog.h"
#include "main_screen.h"
#include "profile_files.h"
#include "translations/translations.h"
#include "screen_host.h"

namespace {

// The name finds the action again when its text is translated, and the function pointer is both
// the handler and the key by which RestoreMenuText finds its row.
struct MenuEntry {
  const char* name;  // objectName of the action
  const char* text;  // English source
  void (*run)(ScreenHost&);
};

// The menu shows the rows in this order. The texts are only marked for translation here, so Tr
// must be applied where they are used. The size is written out: removing a row without lowering it
// leaves an entry of null pointers at the end.
const std::array<MenuEntry, 5> kMenu = {{
    {"Main_Menu_Backup", QT_TRANSLATE_NOOP("Korvo", "Back up the whole board…"), RunBackupDialog},
    {"Main_Menu_Restore", QT_TRANSLATE_NOOP("Korvo", "Restore the whole board…"), RunRestoreDialog},
    {"Main_Menu_CopyWithoutTurbo", QT_TRANSLATE_NOOP("Korvo", "Copy without turbo…"), RunCopyWithoutTurboDialog},
    {"Main_Menu_Library", QT_TRANSLATE_NOOP("Korvo", "Profile library…"), RunLibraryDialog},
    {"Main_Menu_About", QT_TRANSLATE_NOOP("Korvo", "About"), ShowAbout},
}};

// Texts of the flows; %1, %2 as each says.
const char* const kCannotWrite = QT_TRANSLATE_NOOP("Korvo", "The backup could not be saved to this file: %1.");
const char* const kCannotOpen = QT_TRANSLATE_NOOP("Korvo", "The file could not be opened: %1.");
// %1 is the reason ReadBackupText gives.
const char* const kRejected =
    QT_TRANSLATE_NOOP("Korvo", "This backup cannot be used: %1.\nNothing was written to the board.");
const char* const kNothingDiffers = QT_TRANSLATE_NOOP("Korvo", "The board already holds this backup.");
// %1 is the number of differing profiles, %2 their titles, one to a line.
const char* const kConfirm =
    QT_TRANSLATE_NOOP("Korvo", "The backup differs from the board in %1 profile(s):\n%2\nWrite them to the board?");
// %1 and %2 come from SlotList, so an empty list reads "none".
const char* const kRestoreFailed = QT_TRANSLATE_NOOP("Korvo",
                                                     "The board did not take the restore.\nWritten: %1\nNot written: %2\n"
                                                     "Check the connection, then restore again.");
const char* const kNone = QT_TRANSLATE_NOOP("Korvo", "none");
// %1 is the version, %2 the settings file, %3 the filled kBoardNode or kNoBoard.
const char* const kAbout = QT_TRANSLATE_NOOP("Korvo", "Korvo Arcade Configuration Tool %1\n\nSettings file: %2\n%3");
const char* const kBoardNode = QT_TRANSLATE_NOOP("Korvo", "Board: %1");
const char* const kNoBoard = QT_TRANSLATE_NOOP(
    "Korvo", "No board is held. When the board cannot be opened, see \"Permissions\" in the README.");
//: A profile as the user knows it, "Xbox 360 profile 2": %1 the console, %2 the profile number.
const char* const kSlotTitle = QT_TRANSLATE_NOOP("Korvo", "%1 profile %2");
//: Between the profiles of a list, "Xbox 360 profile 1, Xbox One profile 2".
const char* const kListSeparator = QT_TRANSLATE_NOOP("Korvo", ", ");
//: The list of a copy without turbo: %1 the profile shown, which is copied.
const char* const kCopyChoose =
    QT_TRANSLATE_NOOP("Korvo", "Copy %1 with turbo off on every key, for tournaments. Copy it to:");
//: %1 the profile copied, %2 the profile written, %3 that profile's name, which the copy replaces.
const char* const kCopyConfirm = QT_TRANSLATE_NOOP(
    "Korvo", "Copy %1 to %2 with turbo off on every key?\nThis replaces the profile there, \"%3\".");
//: A note after a copy without turbo: %1 the profile copied, %2 the profile written.
const char* const kCopiedNote = QT_TRANSLATE_NOOP("Korvo", "Copied %1 to %2 with turbo off");
//: A profile with its name, in lists: "Xbox 360 profile 2: Tekken".
const char* const kTitledProfile = QT_TRANSLATE_NOOP("Korvo", "%1: %2");
const char* const kRestoreInterrupted =
    QT_TRANSLATE_NOOP("Korvo",
                      "The restore was cut short when the board was unplugged.\nWritten: %1\nNot written: %2\n"
                      "Restore again to write the rest.");

}  // namespace

// "Xbox 360 profile 2: Tekken", with the name the main screen shows.
QString TitledSlot(const Tavrel_Key_Data& model, int slot, int ui_language) {
  // One arg call with two values fills both places in a single pass, so a profile name that itself
  // contains "%2" is shown as typed. Chained calls would substitute inside the name.
  return Tr(kTitledProfile)
      .arg(SlotTitle(slot), ShownProfileName(model.SlotProfile(slot).profile_name, slot % kProfileCount, ui_language));
}

namespace {

QString SlotList(const std::vector<int>& list) {
  if (list.empty()) return Tr(kNone);
  QStringList titles;
  for (int slot : list) titles << SlotTitle(slot);
  return titles.join(Tr(kListSeparator));
}

// The slots of a restore that differed and were not written.
std::vector<int> NotWritten(const RestoreResult& result) {
  std::vector<int> not_written;
  // Unchanged slots already matched the backup and belong in neither list the user sees. Any other
  // state counts as not written, and so will a state added to SlotRestore later.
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
  // Only the first unread slot is reported. The user has been told by the time this returns false,
  // so callers just return.
  const int unread = FirstUnreadSlot(host.model());
  if (unread < 0) return true;
  host.TellFailure(Failure::ProfileNotRead, unread);
  return false;
}

// encodeName yields the bytes Qt uses for file names on this system, so the std::string file
// functions reach the same file the dialog chose.
std::string FileSystemPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

QString SlotTitle(int slot) {
  // Slots run console by console. With four profiles to a console, slot 5 gives 5 / 4 = 1, the
  // second console, and 5 % 4 + 1 = 2, shown as profile 2.
  const std::string_view family = ConsoleNames[slot / kProfileCount];
  return Tr(kSlotTitle).arg(QString::fromUtf8(family.data(), family.size())).arg(slot % kProfileCount + 1);
}

// The menu and the shortcut are children of main_page and are deleted with it. The handlers keep
// host by reference, so host must outlive them; they are disconnected when the dialog owner is
// destroyed.
QMenu* AddBoardMenu(ScreenHost& host, QWidget* main_page) {
  auto* menu = new QMenu(main_page);
  QWidget* window = host.dialog_owner();  // the queued work is the window's
  menu->setObjectName("Main_Menu");
  for (const MenuEntry& entry : kMenu) {
    QAction* action = menu->addAction(QString::fromUtf8(entry.text));
    action->setObjectName(entry.name);
    auto run = entry.run;
    // Queued: the menu closes before a dialog opens.
    QObject::connect(action, &QAction::triggered, window, [&host, run] { run(host); }, Qt::QueuedConnection);
  }
  // With this policy the page emits a signal instead of handling the request itself. The signal's
  // point is in page coordinates, while the popup needs global ones.
  main_page->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(main_page, &QWidget::customContextMenuRequested, window,
                   [&host, menu, main_page](const QPoint& at) { PopupBoardMenu(host, *menu, main_page->mapToGlobal(at)); });
  // A key press carries no pointer position, so the menu opens at the centre of the page.
  auto* menu_key = new QShortcut(QKeySequence(Qt::Key_Menu), main_page);
  QObject::connect(menu_key, &QShortcut::activated, window, [&host, menu, main_page] {
    PopupBoardMenu(host, *menu, main_page->mapToGlobal(main_page->rect().center()));
  });
  return menu;
}

bool BoardMenuAvailable(const ScreenHost& host) {
  // The menu is withheld as a whole, About included; entries are not disabled one by one.
  return host.MainScreenShown() && !host.JobUnderWay() && !host.ActionUnderWay();
}

void PopupBoardMenu(ScreenHost& host, QMenu& menu, QPoint global) {
  if (!BoardMenuAvailable(host)) return;
  // AddBoardMenu leaves the texts in English. Translating at each opening also picks up a language
  // changed since the last one.
  ApplyBoardMenuLanguage(menu);
  menu.popup(global);
}

QString RestoreMenuText() {
  // Found by handler rather than by index, so rows can be reordered freely.
  for (const MenuEntry& entry : kMenu)
    if (entry.run == RunRestoreDialog) return Tr(entry.text);
  return {};
}

void ApplyBoardMenuLanguage(QMenu& menu) {
  for (const MenuEntry& entry : kMenu) {
    // Relies on the object names set in AddBoardMenu; a row without an action in this menu is
    // skipped.
    if (auto* action = menu.findChild<QAction*>(entry.name))
      action->setText(Tr(entry.text));
  }
}

void RunBackupDialog(ScreenHost& host) {
  if (!EveryProfileRead(host)) return;
  // The ISO form puts the year first, so these names sort by age, and it has no slash that would
  // split the path.
  const QString offered = QString("korvo-backup-%1.json").arg(QDate::currentDate().toString(Qt::ISODate));
  const std::optional<QString> chosen =
      host.dialogs().SaveFile(host.dialog_owner(), StartingFolder(host), offered, FileKind::BoardBackup);
  if (!chosen || chosen->isEmpty()) return;
  RememberFolder(host, *chosen);
  host.RequestBackup(*chosen);
}

// The profiles saved are those passed in `board`, not the host's model.
void WriteBoardBackup(ScreenHost& host, const QString& path, const BoardProfiles& board) {
  Backup backup;
  backup.tool_version = KORVO_VERSION;
  backup.date = BackupDateNow();
  backup.profiles = board;
  if (!ReplaceFileAtomically(FileSystemPath(path), WriteBackupText(backup, host.language()))) {
    // The reason is taken from errno, so no call that may change it belongs between the failed
    // write and this message. strerror's text is in the locale's encoding.
    host.dialogs().Message(host.dialog_owner(), Tr(kCannotWrite).arg(QString::fromLocal8Bit(std::strerror(errno))));
    return;
  }
  NoteBackedUp(host.dialog_owner(), kSlotCount, path);
}

void RunRestoreDialog(ScreenHost& host) {
  if (!EveryProfileRead(host)) return;
  const std::optional<QString> chosen =
      host.dialogs().OpenFile(host.dialog_owner(), StartingFolder(host), FileKind::BoardBackup);
  if (!chosen || chosen->isEmpty()) return;
  RememberFolder(host, *chosen);
  std::string text;
  const ReadStatus read = ReadBoundedFile(FileSystemPath(*chosen), text, kBackupFileCap);
  // These two results have their own wording in FileRefusal, which also receives the size cap;
  // every other failure gets the general text below.
  if (read == ReadStatus::NotRegular || read == ReadStatus::TooLarge) {
    const std::string refusal = FileRefusal(TranslateConfigText, read, chosen->toStdString(), kBackupFileCap);
    host.dialogs().Message(host.dialog_owner(), QString::fromStdString(refusal));
    return;
  }
  if (read != ReadStatus::Ok) {
    host.dialogs().Message(host.dialog_owner(), Tr(kCannotOpen).arg(BoundedText(*chosen)));
    return;
  }
  // Linear and capped: a file at the cap is checked in a few tens of milliseconds (see the
  // benchmark), short enough to stay on the event loop.
  Backup backup;
  std::string error;
  // The reason is translated through TranslateConfigText before it is set into kRejected. That
  // text's promise that nothing was written holds because the host has not been asked for anything
  // yet.
  if (!ReadBackupText(text, host.language(), backup, error, TranslateConfigText)) {
    host.dialogs().Message(host.dialog_owner(), Tr(kRejected).arg(QString::fromStdString(error)));
    return;
  }
  host.RequestRestoreCheck(std::move(backup));  // the board is compared as it is now
}

void ConfirmRestore(ScreenHost& host, Backup backup, const BoardProfiles& board) {
  std::vector<int> differing;
  // Only slots that differ are offered. If slots 1 and 5 differ, the list is {1, 5} and the
  // question speaks of 2 profiles and names both.
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (!BoardHolds(slot, backup.profiles[slot], board[slot])) differing.push_back(slot);
  if (differing.empty()) {
    host.dialogs().Message(host.dialog_owner(), Tr(kNothingDiffers));
    return;
  }
  QStringList lines;
  for (int slot : differing) lines << "  " + SlotTitle(slot);
  // Each arg call fills the lowest place left: the count goes to %1, then the joined titles to %2.
  if (!host.dialogs().Confirm(host.dialog_owner(), Tr(kConfirm).arg(differing.size()).arg(lines.join('\n')))) return;
  // The list the user has just confirmed travels with the backup. Both are moved from and must not
  // be used afterwards.
  host.RequestRestore(PendingRestore{std::move(backup), std::move(differing)});
}

void TellRestoreResult(ScreenHost& host, const RestoreResult& result) {
  // Success is a passing note on the main screen; any other outcome opens a dialog, since a
  // restore may have stopped with some slots written.
  if (result.outcome == Outcome::Answered) return NoteRestored(host.dialog_owner(), SlotList(result.written));
  host.dialogs().Message(host.dialog_owner(),
                         Tr(kRestoreFailed).arg(SlotList(result.written), SlotList(NotWritten(result))));
}

void TellInterruptedRestore(ScreenHost& host, const RestoreResult& result) {
  host.dialogs().Message(host.dialog_owner(),
                         Tr(kRestoreInterrupted).arg(SlotList(result.written), SlotList(NotWritten(result))));
}

// The profile shown is copied; the user picks where, and is asked before it is replaced.
void RunCopyWithoutTurboDialog(ScreenHost& host) {
  if (!EveryProfileRead(host)) return;
  const Tavrel_Key_Data& model = host.model();
  const int from = SlotNumber(model.console_type, model.profile_index);
  QStringList lines;
  // One line for each slot in slot order, so the index chosen below is itself a slot number.
  for (int slot = 0; slot < kSlotCount; ++slot) lines << TitledSlot(model, slot, host.language());
  // The slot after the source is preselected, wrapping from the last to 0: from slot 3 it is 4.
  const std::optional<int> to = host.dialogs().Choose(host.dialog_owner(), Tr(kCopyChoose).arg(lines[from]), lines,
                                                      from == kSlotCount - 1 ? 0 : from + 1);
  // The index is checked before it is used to look up the profile in the model.
  if (!to || *to < 0 || *to >= kSlotCount) return;
  const QString replaced = ShownProfileName(model.SlotProfile(*to).profile_name, *to % kProfileCount, host.language());
  // The replaced name is trimmed so that padding does not show inside the quotes.
  if (!host.dialogs().Confirm(host.dialog_owner(), Tr(kCopyConfirm).arg(lines[from], SlotTitle(*to), replaced.trimmed())))
    return;
  host.RequestCopyWithoutTurbo(from, *to);
}

void NoteCopiedWithoutTurbo(ScreenHost& host, int from, int to) {
  ShowMainScreenNote(host.dialog_owner(), Tr(kCopiedNote).arg(SlotTitle(from), SlotTitle(to)));
}

void ShowAbout(ScreenHost& host) {
  const std::optional<std::string> held = host.HeldBoardPath();
  const QString board = held ? Tr(kBoardNode).arg(QString::fromStdString(Bounded(*held))) : Tr(kNoBoard);
  // All three values go in with one call, so a percent sign in a path is not taken for a place to
  // fill.
  host.dialogs().Message(host.dialog_owner(), Tr(kAbout).arg(KORVO_VERSION, BoundedText(host.settings_file_path()), board));
}
