// Export and import of the current profile through the file dialogs.
#pragma once

class ScreenHost;

void RunExportDialog(ScreenHost& host);  // ExportProfile, after the picture
void RunImportDialog(ScreenHost& host);  // ImportProfile, after the picture
