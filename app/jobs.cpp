// The device job scheduler: Timer2's tick runs the job in pending_job, once.
#include <QFile>

#include "app/form1.h"
#include "device/commands.h"

namespace {

void WriteProfileNameJob(TForm1& f) {
  f.Timer1->stop();
  (void)WriteProfileName(f.channel, f.clock(), f.model, f.model.console_type, f.model.profile_index);
  f.Timer1->start();
}

// The slot selection ends on the main screen; the jobs set that screen up once more after it.
void SelectSlotAndShowMain(TForm1& f) {
  f.SelectActiveSlot();
  f.ShowMainScreen(f.model.console_type, f.model.profile_index, f.model.button_layout_type);
}

void LoadAllJob(TForm1& f) {
  (void)LoadConfiguration(f.channel, f.clock(), f.model, QFile::encodeName(f.settings_file_path).toStdString(),
                    f.load_error);
  SelectSlotAndShowMain(f);
}

void SaveKeysJob(TForm1& f) {
  (void)SaveEditedKeys(f.channel, f.clock(), f.model);
  SelectSlotAndShowMain(f);
  f.changes_pending = false;
}

void SaveLayoutJob(TForm1& f) {
  f.model.layout_positions = f.model.layout_draft;  // both layouts
  f.model.WriteLayoutPositions();
  f.changes_pending = false;
  SelectSlotAndShowMain(f);
}

void WriteImportedJob(TForm1& f) {
  (void)WriteKeyData(f.channel, f.clock(), f.model, f.model.console_type, f.model.profile_index);
  WriteProfileNameJob(f);
  SelectSlotAndShowMain(f);
}

void WriteNameJob(TForm1& f) {
  WriteProfileNameJob(f);
  SelectSlotAndShowMain(f);
}

void SelectSlotJob(TForm1& f) {
  f.Timer2->stop();
  f.SelectActiveSlot();
}

struct JobRow {
  DeviceJob job;
  void (*run)(TForm1&);
};

constexpr JobRow kJobs[] = {
    {LoadAll, LoadAllJob},
    {SaveRemap, SaveKeysJob},
    {SaveTurbo, SaveKeysJob},
    {SaveLayout, SaveLayoutJob},
    {WriteImported, WriteImportedJob},
    {WriteName, WriteNameJob},
    {SelectSlot, SelectSlotJob},
};

}  // namespace

void TForm1::Timer2Timer() {
  for (const JobRow& row : kJobs) {
    if (row.job == pending_job) {
      row.run(*this);
      break;
    }
  }
  Timer2->stop();
}
