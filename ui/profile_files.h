// Export and import of the current profile through the file dialogs.
#pragma once

class ScreenHost;

class QString;

void RunExportDialog(ScreenHost& host);  // ExportProfile, after the picture
// ImportProfile, after the picture: the file's check, then a question naming the file's profile
// and the one it replaces, before the write.
void RunImportDialog(ScreenHost& host);
// After an import the board took: a note on the main screen naming the profile written.
void NoteImported(ScreenHost& host);

// The folder the file dialogs (export, import, backup, restore) open in: the last one the user
// chose a file in while this window is open, else Documents (the home folder without one).
QString StartingFolder(ScreenHost& host);
// Keeps the folder of a file the user chose, for the next dialog.
void RememberFolder(ScreenHost& host, const QString& chosen_file);
