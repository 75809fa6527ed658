// The main screen's context menu: whole-board backup and restore through the file dialogs, and
// About.
#pragma once

#include <QPoint>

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
// Texts of the menu in the interface language.
void ApplyBoardMenuLanguage(const ScreenHost& host, QMenu& menu);

void RunBackupDialog(ScreenHost& host);
// The open dialog, the file's check and the confirmation; arms the restore job when confirmed.
void RunRestoreDialog(ScreenHost& host);
void ShowAbout(ScreenHost& host);

// After the restore job: what it wrote and what it did not, when it did not write all.
void TellRestoreResult(ScreenHost& host, const RestoreResult& result);
