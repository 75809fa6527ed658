// The main screen's context menu: whole-board backup and restore through the file dialogs, and
// About.
#pragma once

#include <QPoint>

class TForm1;
class QWidget;
struct RestoreResult;

// Builds the menu on the main page (right click anywhere, or the Menu key) into form.Main_Menu.
void AddBoardMenu(TForm1& form, QWidget* main_page);
// Opens the menu at the point, on the main screen when nothing else is under way.
void PopupBoardMenu(TForm1& form, QPoint global);
// Texts of the menu in the interface language.
void ApplyBoardMenuLanguage(TForm1& form);

void RunBackupDialog(TForm1& form);
// The open dialog, the file's check and the confirmation; arms the restore job when confirmed.
void RunRestoreDialog(TForm1& form);
void ShowAbout(TForm1& form);

// After the restore job: what it wrote and what it did not, when it did not write all.
void TellRestoreResult(TForm1& form, const RestoreResult& result);
