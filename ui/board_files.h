// The main screen's context menu: whole-board backup and restore through the file dialogs, and
// About.
#pragma once

#include <QPoint>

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

void RunBackupDialog(TForm1& form);
// The open dialog, the file's check and the confirmation; arms the restore job when confirmed.
void RunRestoreDialog(TForm1& form);
void ShowAbout(TForm1& form);

// After the restore job: what it wrote and what it did not, when it did not write all.
void TellRestoreResult(TForm1& form, const RestoreResult& result);
