// The main screen's context menu: whole-board backup and restore through the file dialogs, and
// About.
#pragma once

#include <QPoint>
#include <QString>

#include "config/backup_file.h"

class TForm1;
class QWidget;
struct RestoreResult;

// Builds the menu on the main page (right click anywhere, or the Menu key) into form.Main_Menu.
void AddBoardMenu(TForm1& form, QWidget* main_page);
// The menu opens only on the main screen, and not while a job or an action is under way: its
// work would cross theirs.
bool BoardMenuAvailable(const TForm1& form);
// Opens the menu at the point when it is available.
void PopupBoardMenu(TForm1& form, QPoint global);
// Texts of the menu in the interface language.
void ApplyBoardMenuLanguage(TForm1& form);

// The save dialog; arms the backup job, which reads the whole board and then calls WriteBoardBackup.
void RunBackupDialog(TForm1& form);
void WriteBoardBackup(TForm1& form, const QString& path, const BoardProfiles& board);
// The open dialog and the file's check; arms the job that reads the whole board and then calls
// ConfirmRestore, which compares the file with that read and asks before it arms the restore job.
void RunRestoreDialog(TForm1& form);
void ConfirmRestore(TForm1& form, const BoardProfiles& board);
void ShowAbout(TForm1& form);

// After the restore job: what it wrote and what it did not, when it did not write all.
void TellRestoreResult(TForm1& form, const RestoreResult& result);
// Once the board is back after a restore its removal cut short: what was written and what not.
void TellInterruptedRestore(TForm1& form);
