// Export and import of the current profile through the file dialogs.
#pragma once

class TForm1;

void RunExportDialog(TForm1& form);  // ExportProfile, after the picture
void RunImportDialog(TForm1& form);  // ImportProfile, after the picture
