#include "profile_files.h"

#include "app/form1.h"

// Placeholder until export and import land.
void RunExportDialog(TForm1&) {}
void RunImportDialog(TForm1&) {}
