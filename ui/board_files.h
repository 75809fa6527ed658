// The main screen's context menu: whole-board backup and restore through the file dialogs, and
// About.
#pragma once

#include <QPoint>
#include <QString>

#include "config/backup_file.h"

class QMenu;
class QWidget;
class ScreenHost;
struct RestoreResult;

// Builds the menu on the main page (right click anywhere, or the Menu key) and returns it.
QMenu* AddBoardMenu(ScreenHost& host, QWidget* main_page);
// The menu opens only on the main screen, and not while a job or an action is under way: its
// work would cross theirs.
bool BoardMenuAvailable(const ScreenHost& host);
// Opens the menu at the point when it is available.
void PopupBoardMenu(ScreenHost& host, QMenu& menu, QPoint global);
// A profile as the window names it, "Xbox 360 profile 2"; with the name the main screen shows,
// "Xbox 360 profile 2: Tekken".
QString SlotTitle(int slot);
QString TitledSlot(const Tavrel_Key_Data& model, int slot, int ui_language);
// Texts of the menu in the interface language.
void ApplyBoardMenuLanguage(QMenu& menu);
// The restore entry's text in the interface language ("Restore the whole board…").
QString RestoreMenuText();

// The save dialog; arms the backup job, which reads the whole board and then calls WriteBoardBackup.
void RunBackupDialog(ScreenHost& host);
void WriteBoardBackup(ScreenHost& host, const QString& path, const BoardProfiles& board);
// The open dialog and the file's check; arms the job that reads the whole board and then calls
// ConfirmRestore, which compares the file with that read and asks before it arms the restore job.
void RunRestoreDialog(ScreenHost& host);
void ConfirmRestore(ScreenHost& host, Backup backup, const BoardProfiles& board);
void ShowAbout(ScreenHost& host);
// Copy without turbo: the list of slots to copy the profile shown to, the question naming the
// profile it replaces, then the copy job; the note once the board took it.
void RunCopyWithoutTurboDialog(ScreenHost& host);
void NoteCopiedWithoutTurbo(ScreenHost& host, int from, int to);

// After the restore job: what it wrote and what it did not when it did not write all, else a
// note on the main screen.
void TellRestoreResult(ScreenHost& host, const RestoreResult& result);
// Once the board is back after a restore its removal cut short: what was written and what not.
void TellInterruptedRestore(ScreenHost& host, const RestoreResult& result);
