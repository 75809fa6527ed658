// The device job scheduler: Timer2's tick runs the job in pending_job, once. A job ends on
// the main screen when the board took everything; otherwise the user is told, and the model
// keeps only what the board acknowledged.
#include <QFile>

#include "app/form1.h"
#include "config/tables.h"
#include "device/board_backup.h"
#include "device/commands.h"
#include "ui/board_files.h"

namespace {

constexpr int kMainPage = 2;
constexpr int kRemapPage = 3;
constexpr int kTurboPage = 4;

Outcome WriteProfileNameJob(TForm1& f) {
  f.Timer1->stop();
  const Outcome outcome =
      WriteProfileName(f.channel, f.clock(), f.model, f.model.console_type, f.model.profile_index);
  f.Timer1->start();
  return outcome;
}

// The slot selection ends on the main screen; the jobs set that screen up once more after it.
void SelectSlotAndShowMain(TForm1& f) {
  const Outcome selected = f.ActivateSlot();
  if (selected == Outcome::BoardGone) return f.BoardLost();
  f.ShowMainScreen(f.model.console_type, f.model.profile_index, f.model.button_layout_type);
  f.CheckSelection(selected);
}

// The selections a failed settings write could not keep in the file stay in effect for the
// run: a reload of the file must not undo them.
struct Selections {
  ConsoleType console;
  ButtonLayoutType layout;
  ProfileIndex profile;
  std::array<LayoutPositions, kLayoutCount> positions;
};

void LoadAllJob(TForm1& f) {
  const Selections chosen{f.model.console_type, f.model.button_layout_type, f.model.profile_index,
                          f.model.layout_positions};
  const LoadResult loaded = LoadConfiguration(
      f.channel, f.clock(), f.model, QFile::encodeName(f.settings_file_path).toStdString(), f.load_error);
  if (!f.model.settings_error.empty()) {
    f.model.console_type = chosen.console;
    f.model.button_layout_type = chosen.layout;
    f.model.profile_index = chosen.profile;
    f.model.layout_positions = chosen.positions;
  }
  if (loaded.outcome == Outcome::BoardGone) return f.BoardLost();
  if (loaded.outcome == Outcome::NotAnswered) {
    // The board is not answering: no slot selection, which would only wait as long again.
    f.ShowMainScreen(f.model.console_type, f.model.profile_index, f.model.button_layout_type);
    f.TellFailure(Failure::ProfileNotRead, loaded.failed_slot);
    return;
  }
  SelectSlotAndShowMain(f);
}

// A write the board did not acknowledge may still have been taken, only its answer lost: what
// the slot holds is no longer known. It is read again; a slot that does not answer is marked
// unread, so nothing is shown or written from a guess.
Outcome RereadCurrentSlot(TForm1& f) {
  return ReloadSlot(f.channel, f.clock(), f.model, SlotNumber(f.model.console_type, f.model.profile_index));
}

// The end of a write: the slot selection when the board took everything, and a read of the slot
// when the write or the selection was not acknowledged.
Outcome CloseWrite(TForm1& f, Outcome outcome) {
  if (outcome == Outcome::Answered) outcome = f.ActivateSlot();
  if (outcome == Outcome::NotAnswered && RereadCurrentSlot(f) == Outcome::BoardGone) outcome = Outcome::BoardGone;
  return outcome;
}

// A write goes only to a profile read completely: the load may have failed while a dialog or an
// editing screen was open, or a failed save and the read after it may have left the slot
// unknown. Such a slot is read first, in the same job, so a save the board refused can be
// retried once it answers again; the edits wait in edit_keys and edit_name meanwhile. When
// the board does not answer that read either, the user is told on the page given (an editing
// screen keeps its edits) and nothing is written.
bool UnreadAfterReading(TForm1& f, int page, Failure failure) {
  if (f.model.CurrentProfileRead()) return false;
  const Outcome read = RereadCurrentSlot(f);
  if (read == Outcome::Answered) return false;
  if (read == Outcome::BoardGone) {
    f.BoardLost();
  } else if (page == kMainPage) {
    f.ShowMainScreen(f.model.console_type, f.model.profile_index, f.model.button_layout_type);
    f.TellFailure(failure, SlotNumber(f.model.console_type, f.model.profile_index));
  } else {
    f.PageControl1->setCurrentIndex(page);
    f.TellFailure(failure, SlotNumber(f.model.console_type, f.model.profile_index));
  }
  return true;
}

// Remap and turbo: the slot selection closes the save, so the board's active slot is the
// saved one. When the board does not take it all, the user stays on the screen with the edits.
void SaveKeysJob(TForm1& f, int page) {
  if (UnreadAfterReading(f, page, Failure::SaveNotRead)) return;
  const Outcome outcome = CloseWrite(f, SaveEditedKeys(f.channel, f.clock(), f.model));
  if (outcome == Outcome::BoardGone) return f.BoardLost();
  if (outcome == Outcome::NotAnswered) {
    f.PageControl1->setCurrentIndex(page);
    f.TellFailure(Failure::ChangeNotTaken);
    return;
  }
  f.ShowMainScreen(f.model.console_type, f.model.profile_index, f.model.button_layout_type);
  f.changes_pending = false;
}

void SaveLayoutJob(TForm1& f) {
  f.model.layout_positions = f.model.layout_draft;  // both layouts
  f.CheckSettingsWrite(f.model.WriteLayoutPositions());
  f.changes_pending = false;
  SelectSlotAndShowMain(f);
}

// Import and rename end on the main screen, which shows what the board holds.
void EndNameOrImport(TForm1& f, Outcome written, Failure not_taken) {
  const Outcome outcome = CloseWrite(f, written);
  if (outcome == Outcome::BoardGone) return f.BoardLost();
  f.ShowMainScreen(f.model.console_type, f.model.profile_index, f.model.button_layout_type);
  if (outcome == Outcome::NotAnswered) f.TellFailure(not_taken);
}

void WriteImportedJob(TForm1& f) {
  if (UnreadAfterReading(f, kMainPage, Failure::ImportNotRead)) return;
  Outcome outcome = WriteKeyData(f.channel, f.clock(), f.model, f.model.console_type, f.model.profile_index);
  if (outcome == Outcome::Answered) outcome = WriteProfileNameJob(f);
  EndNameOrImport(f, outcome, Failure::ImportNotTaken);
}

// The name dialog can outlive the load that read its profile: unplugged and plugged in again
// while it is open, the board may not answer the new load. A name goes only to a profile read.
void WriteNameJob(TForm1& f) {
  if (UnreadAfterReading(f, kMainPage, Failure::NameNotRead)) return;
  EndNameOrImport(f, WriteProfileNameJob(f), Failure::NameNotTaken);
}

// The slots of a confirmed restore that still differ from the board are written, each read back.
// The model takes the read-back of each slot written and reads the failed one again, so the
// main screen shows what the board holds.
void RestoreJob(TForm1& f) {
  if (!f.pending_restore) return;
  const PendingRestore restore = std::move(*f.pending_restore);
  f.pending_restore.reset();
  f.Timer1->stop();
  const RestoreResult result =
      RestoreBoard(f.channel, f.clock(), restore.backup.profiles, restore.differing, false,
                   [&f](BoardStep step, int index, int count) {
                     if (step == BoardStep::Writing) f.ShowSavingProgress(index, count);
                   });
  Outcome outcome = result.outcome;
  for (const SlotRestoreResult& entry : result.entries) {
    if (entry.state == SlotRestore::Written) StoreLoadedSlot(f.model, entry.slot, result.after[entry.slot]);
    if (entry.state == SlotRestore::Failed && ReloadSlot(f.channel, f.clock(), f.model, entry.slot) == Outcome::BoardGone)
      outcome = Outcome::BoardGone;
  }
  if (outcome == Outcome::BoardGone) return f.BoardLost();
  if (outcome == Outcome::Answered) return SelectSlotAndShowMain(f);
  // The board is not answering: one message, no slot selection that would only wait again.
  f.ShowMainScreen(f.model.console_type, f.model.profile_index, f.model.button_layout_type);
  TellRestoreResult(f, result);
}

// Choosing a profile the load could not read reads it again, so a board that answers once more
// needs no replug.
void SelectSlotJob(TForm1& f) {
  if (UnreadAfterReading(f, kMainPage, Failure::ProfileNotRead)) return;
  f.CheckSelection(f.SelectActiveSlot());
}

struct JobRow {
  DeviceJob job;
  void (*run)(TForm1&);
};

constexpr JobRow kJobs[] = {
    {LoadAll, LoadAllJob},
    {SaveRemap, [](TForm1& f) { SaveKeysJob(f, kRemapPage); }},
    {SaveTurbo, [](TForm1& f) { SaveKeysJob(f, kTurboPage); }},
    {SaveLayout, SaveLayoutJob},
    {WriteImported, WriteImportedJob},
    {WriteName, WriteNameJob},
    {SelectSlot, SelectSlotJob},
    {RestoreWholeBoard, RestoreJob},
};

}  // namespace

// Timer2 stops before the job runs: a job may end in a message, whose own event loop must
// not see the tick again.
void TForm1::Timer2Timer() {
  Timer2->stop();
  for (const JobRow& row : kJobs) {
    if (row.job == pending_job) {
      row.run(*this);
      break;
    }
  }
}
