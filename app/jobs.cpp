// The device jobs: the job timer's tick runs the job in pending_job_, once. A job ends on the
// main screen when the board took everything; otherwise the user is told, and the model keeps
// only what the board acknowledged.
#include <QFile>
#include <cerrno>
#include <cstring>
#include <QStackedWidget>
#include <QTimer>
#include <utility>

#include "app/board_thread.h"
#include "app/main_window.h"
#include "config/tables.h"
#include "device/board_backup.h"
#include "device/commands.h"
#include "device/profile_load.h"
#include "ui/board_files.h"
#include "ui/profile_files.h"
#include "ui/library_dialog.h"

namespace {

// The selections a failed settings write could not keep in the file stay in effect for the
// run: a reload of the file must not undo them.
struct Selections {
  ConsoleType console;
  ButtonLayoutType layout;
  ProfileIndex profile;
  std::array<LayoutPositions, kLayoutCount> positions;
};

struct JobRow {
  DeviceJob job;
  void (*run)(MainWindow&);
};

}  // namespace

// The job timer stops before the job runs: a job may end in a message, whose own event loop
// must not see the tick again. A tick while the board is busy (the live poll's call) runs the
// job once that call has ended.
void MainWindow::RunPendingJob() {
  if (board_->busy()) {
    return board_->WhenIdle(job_timer_, [this] {
      if (job_timer_->isActive()) RunPendingJob();
    });
  }
  static constexpr JobRow kJobs[] = {
      {LoadAll, [](MainWindow& w) { w.LoadAllJob(); }},
      {SaveRemap, [](MainWindow& w) { w.SaveKeysJob(kRemapPage); }},
      {SaveTurbo, [](MainWindow& w) { w.SaveKeysJob(kTurboPage); }},
      {SaveLayout, [](MainWindow& w) { w.SaveLayoutJob(); }},
      {WriteImported, [](MainWindow& w) { w.WriteImportedJob(); }},
      {WriteName, [](MainWindow& w) { w.WriteNameJob(); }},
      {SelectSlot, [](MainWindow& w) { w.SelectSlotJob(); }},
      {RestoreWholeBoard, [](MainWindow& w) { w.RestoreJob(); }},
      {BackUpWholeBoard, [](MainWindow& w) { w.BackUpJob(); }},
      {ReadForRestore, [](MainWindow& w) { w.ReadForRestoreJob(); }},
      {CopyWithoutTurbo, [](MainWindow& w) { w.CopyWithoutTurboJob(); }},
      {LoadLibraryProfile, [](MainWindow& w) { w.LoadLibraryProfileJob(); }},
      {LoadGameProfile, [](MainWindow& w) { w.LoadGameProfileJob(); }},
  };
  job_timer_->stop();
  for (const JobRow& row : kJobs) {
    if (row.job == pending_job_) {
      row.run(*this);
      break;
    }
  }
  ServeAskers();  // whoever waits for this job's selection hears how it went
}

Outcome MainWindow::WriteProfileNameJob() {
  main_live_poll_->stop();
  const Outcome outcome = WriteProfileName(channel_, clock(), model_, model_.console_type, model_.profile_index);
  main_live_poll_->start();
  return outcome;
}

// The slot selection ends on the main screen; the jobs set that screen up once more after it.
void MainWindow::SelectSlotAndShowMain() {
  const Outcome selected = ActivateSlot();
  if (selected == Outcome::BoardGone) return BoardLost();
  ShowMainScreen(model_.console_type, model_.profile_index, model_.button_layout_type);
  CheckSelection(selected);
}

void MainWindow::LoadAllJob() {
  // A load shows the user's choice; a game's slot in force comes back once the main screen is idle.
  if (game_slots_.game()) HoldSwitch();
  const Selections chosen{model_.console_type, model_.button_layout_type, model_.profile_index,
                          model_.layout_positions};
  const LoadResult loaded =
      LoadConfiguration(channel_, clock(), model_, QFile::encodeName(settings_file_path_).toStdString(), load_error_);
  if (!model_.settings_error.empty()) {
    model_.console_type = chosen.console;
    model_.button_layout_type = chosen.layout;
    model_.profile_index = chosen.profile;
    model_.layout_positions = chosen.positions;
  }
  if (loaded.outcome == Outcome::BoardGone) return BoardLost();
  if (loaded.outcome == Outcome::NotAnswered) {
    // The board is not answering: no slot selection, which would only wait as long again.
    ShowMainScreen(model_.console_type, model_.profile_index, model_.button_layout_type);
    TellFailure(Failure::ProfileNotRead, loaded.failed_slot);
  } else {
    SelectSlotAndShowMain();
  }
  TellInterruptedRestore();
}

// Once the board is back and loaded after a restore its removal cut short: what was written and
// what not.
void MainWindow::TellInterruptedRestore() {
  if (!interrupted_restore_ || !channel_.board_handle) return;
  const RestoreResult result = std::move(*interrupted_restore_);
  interrupted_restore_.reset();
  ::TellInterruptedRestore(*this, result);
}

// A write the board did not acknowledge may still have been taken, only its answer lost: what
// the slot holds is no longer known. It is read again; a slot that does not answer is marked
// unread, so nothing is shown or written from a guess.
Outcome MainWindow::RereadCurrentSlot() {
  return ReloadSlot(channel_, clock(), model_, SlotNumber(model_.console_type, model_.profile_index));
}

// The end of a write: the slot selection when the board took everything, and a read of the slot
// when the write or the selection was not acknowledged.
Outcome MainWindow::CloseWrite(Outcome outcome) {
  if (outcome == Outcome::Answered) outcome = ActivateSlot();
  if (outcome == Outcome::NotAnswered && RereadCurrentSlot() == Outcome::BoardGone) outcome = Outcome::BoardGone;
  return outcome;
}

// A write goes only to a profile read completely: the load may have failed while a dialog or an
// editing screen was open, or a failed save and the read after it may have left the slot
// unknown. Such a slot is read first, in the same job, so a save the board refused can be
// retried once it answers again; the edits wait in edit_keys and edit_name meanwhile. When
// the board does not answer that read either, the user is told on the page given (an editing
// screen keeps its edits) and nothing is written.
bool MainWindow::UnreadAfterReading(Page page, Failure failure) {
  if (model_.CurrentProfileRead()) return false;
  const Outcome read = RereadCurrentSlot();
  if (read == Outcome::Answered) return false;
  if (read == Outcome::BoardGone) {
    BoardLost();
  } else if (page == kMainPage) {
    ShowMainScreen(model_.console_type, model_.profile_index, model_.button_layout_type);
    TellFailure(failure, SlotNumber(model_.console_type, model_.profile_index));
  } else {
    pages_->setCurrentIndex(page);
    TellFailure(failure, SlotNumber(model_.console_type, model_.profile_index));
  }
  return true;
}

// Remap and turbo: the slot selection closes the save, so the board's active slot is the
// saved one. When the board does not take it all, the user stays on the screen with the edits.
void MainWindow::SaveKeysJob(Page page) {
  if (UnreadAfterReading(page, Failure::SaveNotRead)) return;
  const Outcome outcome = CloseWrite(SaveEditedKeys(channel_, clock(), model_));
  if (outcome == Outcome::BoardGone) return BoardLost();
  if (outcome == Outcome::NotAnswered) {
    pages_->setCurrentIndex(page);
    TellFailure(Failure::ChangeNotTaken);
    return;
  }
  ShowMainScreen(model_.console_type, model_.profile_index, model_.button_layout_type);
  edit_.changes_pending = false;
}

void MainWindow::SaveLayoutJob() {
  model_.layout_positions = model_.layout_draft;  // both layouts
  CheckSettingsWrite(model_.WriteLayoutPositions());
  edit_.changes_pending = false;
  SelectSlotAndShowMain();
}

// Import and rename end on the main screen, which shows what the board holds.
Outcome MainWindow::EndNameOrImport(Outcome written, Failure not_taken) {
  const Outcome outcome = CloseWrite(written);
  if (outcome == Outcome::BoardGone) {
    BoardLost();
    return outcome;
  }
  ShowMainScreen(model_.console_type, model_.profile_index, model_.button_layout_type);
  if (outcome == Outcome::NotAnswered) TellFailure(not_taken);
  return outcome;
}

void MainWindow::WriteImportedJob() {
  if (UnreadAfterReading(kMainPage, Failure::ImportNotRead)) return;
  Outcome outcome = WriteKeyData(channel_, clock(), model_, model_.console_type, model_.profile_index);
  if (outcome == Outcome::Answered) outcome = WriteProfileNameJob();
  if (EndNameOrImport(outcome, Failure::ImportNotTaken) == Outcome::Answered) NoteImported(*this);
}

// The name dialog can outlive the load that read its profile: unplugged and plugged in again
// while it is open, the board may not answer the new load. A name goes only to a profile read.
void MainWindow::WriteNameJob() {
  if (UnreadAfterReading(kMainPage, Failure::NameNotRead)) return;
  (void)EndNameOrImport(WriteProfileNameJob(), Failure::NameNotTaken);
}

BoardProgress MainWindow::InterludeProgress() {
  return [this](BoardStep step, int index, int count) {
    ShowProgress(step == BoardStep::Reading ? Loading : Saving, index, count);
  };
}

// Reads every slot as the board holds it now, for a backup or a restore's comparison. The model
// takes each slot read, so the main screen shows the board; a slot that does not answer is marked
// unread and told. False when the read did not end.
bool MainWindow::ReadWholeBoard(BoardProfiles& read) {
  main_live_poll_->stop();
  const BoardReadResult result = ReadBoardSlots(channel_, clock(), AllSlots(), InterludeProgress());
  const int slots_read = result.outcome == Outcome::Answered ? kSlotCount : result.failed_slot;
  for (int slot = 0; slot < slots_read; ++slot) StoreLoadedSlot(model_, slot, result.profiles[slot]);
  if (result.outcome == Outcome::BoardGone) {
    BoardLost();
    return false;
  }
  if (result.outcome == Outcome::NotAnswered) {
    model_.slot_read[result.failed_slot] = false;
    ShowMainScreen(model_.console_type, model_.profile_index, model_.button_layout_type);
    TellFailure(Failure::ProfileNotRead, result.failed_slot);
    return false;
  }
  read = result.profiles;
  // Reading a slot's first key page also selected it: the current slot is selected again.
  SelectSlotAndShowMain();
  return channel_.board_handle != nullptr;
}

// A whole-board backup holds the board as read now, names only where the board holds them.
void MainWindow::BackUpJob() {
  const QString path = std::exchange(pending_backup_path_, QString());
  BoardProfiles read;
  if (ReadWholeBoard(read)) WriteBoardBackup(*this, path, read);
}

// A restore compares the file with the board as read now, then asks.
void MainWindow::ReadForRestoreJob() {
  if (!pending_restore_) return;
  Backup backup = std::move(pending_restore_->backup);
  pending_restore_.reset();
  BoardProfiles read;
  if (ReadWholeBoard(read)) ConfirmRestore(*this, std::move(backup), read);
}

// The slots of a confirmed restore that still differ from the board are written, each read back.
// The model takes the read-back of each slot written and reads the failed one again, so the
// main screen shows what the board holds.
void MainWindow::RestoreJob() {
  if (!pending_restore_) return;
  const PendingRestore restore = std::move(*pending_restore_);
  pending_restore_.reset();
  main_live_poll_->stop();
  const RestoreResult result =
      RestoreBoard(channel_, clock(), restore.backup.profiles, restore.differing, false, InterludeProgress());
  Outcome outcome = result.outcome;
  if (outcome == Outcome::BoardGone) interrupted_restore_ = result;
  for (const SlotRestoreResult& entry : result.entries) {
    if (entry.state == SlotRestore::Written) StoreLoadedSlot(model_, entry.slot, result.after[entry.slot]);
    if (entry.state == SlotRestore::Failed && ReloadSlot(channel_, clock(), model_, entry.slot) == Outcome::BoardGone)
      outcome = Outcome::BoardGone;
  }
  if (outcome == Outcome::BoardGone) return BoardLost();
  if (outcome == Outcome::Answered) {
    SelectSlotAndShowMain();
    return TellRestoreResult(*this, result);  // the note on the main screen
  }
  // The board is not answering: one message, no slot selection that would only wait again.
  ShowMainScreen(model_.console_type, model_.profile_index, model_.button_layout_type);
  TellRestoreResult(*this, result);
}

// A copy without turbo takes the source as the board holds it now, writes it to the target
// (read back to compare, as a restore writes a slot) and keeps the current slot shown and active.
void MainWindow::CopyWithoutTurboJob() {
  if (!pending_copy_) return;
  const auto [from, to] = *std::exchange(pending_copy_, std::nullopt);
  main_live_poll_->stop();
  const BoardReadResult source = ReadBoardSlots(channel_, clock(), {from});
  if (source.outcome == Outcome::BoardGone) return BoardLost();
  if (source.outcome == Outcome::NotAnswered) {
    ShowMainScreen(model_.console_type, model_.profile_index, model_.button_layout_type);
    return TellFailure(Failure::ProfileNotRead, from);
  }
  BoardProfiles wanted{};
  wanted[to] = source.profiles[from];
  wanted[to].keys = WithoutTurbo(wanted[to].keys);
  const RestoreResult result = RestoreBoard(channel_, clock(), wanted, {to}, false);
  Outcome outcome = result.outcome;
  if (outcome == Outcome::Answered || result.failed_slot_read) {
    StoreLoadedSlot(model_, to, result.after[to]);
  } else if (outcome == Outcome::NotAnswered && ReloadSlot(channel_, clock(), model_, to) == Outcome::BoardGone) {
    outcome = Outcome::BoardGone;
  }
  if (outcome == Outcome::BoardGone) return BoardLost();
  if (outcome == Outcome::NotAnswered) {
    // The board is not answering: no slot selection, which would only wait as long again.
    ShowMainScreen(model_.console_type, model_.profile_index, model_.button_layout_type);
    return TellFailure(Failure::CopyNotTaken, to);
  }
  SelectSlotAndShowMain();  // reading the slots selected them: the current one is selected again
  NoteCopiedWithoutTurbo(*this, from, to);
}

// Nothing is lost: the profile the slot holds is saved into the library (under its own name,
// with " (2)" when that is taken) unless the library has it already. `kept` is the name it was
// saved under. False after telling the user, when it could not be kept.
bool MainWindow::KeepSlotInLibrary(int slot, const ProfileStatus& held, std::optional<QString>& kept) {
  const std::string& folder = env_.library_folder;
  const Library library = ReadLibrary(folder, TranslateConfigText);
  if (library.fault.empty() && KeptInLibrary(library, slot, held, language_)) return true;
  LibraryProfile profile = LibraryProfileOfSlot(slot, held, language_);
  profile.name = library.FreeName(profile.name);
  profile.saved = BackupDateNow();
  profile.tool_version = KORVO_VERSION;
  errno = 0;
  if (folder.empty() || !library.fault.empty() || !MakeLibraryFolder(folder) || !AddLibraryFile(folder, profile)) {
    const QString why = !library.fault.empty() ? QString::fromStdString(library.fault)
                                               : QString::fromLocal8Bit(std::strerror(errno));
    SelectSlotAndShowMain();
    AnswerTakenAsker();  // a game's asker hears of the switch before the message
    TellSlotNotKept(*this, slot, QString::fromStdString(folder), why);
    return false;
  }
  kept = QString::fromStdString(profile.name);
  return true;
}

// A library profile onto its slot: the slot is read as the board holds it now, and a profile
// equal to it writes nothing. Otherwise the slot's own profile is kept in the library first, and
// the pages that differ are written and read back, "Saving n / m". The model takes what was read
// back, so the main screen shows what the board holds. Selecting the slot afterwards is left to
// the caller; a slot whose profile could not be kept has been selected and told already.
MainWindow::LibraryLoadDone MainWindow::PutLibraryProfile(const PendingLibraryLoad& load) {
  const int slot = load.slot;
  main_live_poll_->stop();
  const BoardReadResult read = ReadBoardSlots(channel_, clock(), {slot});
  if (read.outcome == Outcome::BoardGone) return {LibraryLoadEnd::BoardGone, {}};
  if (read.outcome == Outcome::NotAnswered) return {LibraryLoadEnd::NotRead, {}};
  ProfileStatus current = read.profiles[slot];
  StoreLoadedSlot(model_, slot, current);
  if (PagesThatDiffer(slot, load.wanted, current).empty()) return {LibraryLoadEnd::Held, {}};
  std::optional<QString> kept;
  if (!KeepSlotInLibrary(slot, current, kept)) return {LibraryLoadEnd::NotKept, {}};
  const SlotLoadResult loaded = LoadOntoSlot(channel_, clock(), slot, load.wanted, current, InterludeProgress());
  StoreLoadedSlot(model_, slot, current);  // what was read back, page by page
  Outcome outcome = loaded.outcome;
  if (outcome == Outcome::NotAnswered && !loaded.read_back_differs &&
      ReloadSlot(channel_, clock(), model_, slot) == Outcome::BoardGone)
    outcome = Outcome::BoardGone;
  if (outcome == Outcome::BoardGone) return {LibraryLoadEnd::BoardGone, kept};
  if (outcome == Outcome::NotAnswered) return {LibraryLoadEnd::NotTaken, kept};
  return {LibraryLoadEnd::Loaded, kept};
}

// The library dialog's load. When the board does not answer, no slot selection follows, which
// would only wait as long again.
void MainWindow::LoadLibraryProfileJob() {
  if (!pending_library_load_) return;
  const PendingLibraryLoad load = std::move(*std::exchange(pending_library_load_, std::nullopt));
  const int slot = load.slot;
  const QString name = QString::fromStdString(load.name);
  const LibraryLoadDone done = PutLibraryProfile(load);
  switch (done.end) {
    case LibraryLoadEnd::BoardGone:
      return BoardLost();
    case LibraryLoadEnd::NotKept:
      return;
    case LibraryLoadEnd::NotRead:
      ShowMainScreen(model_.console_type, model_.profile_index, model_.button_layout_type);
      return TellFailure(Failure::ProfileNotRead, slot);
    case LibraryLoadEnd::NotTaken:
      ShowMainScreen(model_.console_type, model_.profile_index, model_.button_layout_type);
      TellFailure(Failure::LoadNotTaken, slot);
      if (done.kept) NoteLibraryLoad(*this, name, slot, false, done.kept);
      return;
    case LibraryLoadEnd::Held:
    case LibraryLoadEnd::Loaded:
      break;
  }
  SelectSlotAndShowMain();  // reading the slot selected it: the current one is selected again
  NoteLibraryLoad(*this, name, slot, done.end == LibraryLoadEnd::Loaded, done.kept);
}

// Choosing a profile the load could not read reads it again, so a board that answers once more
// needs no replug.
void MainWindow::SelectSlotJob() {
  if (UnreadAfterReading(kMainPage, Failure::ProfileNotRead)) return;
  CheckSelection(SelectActiveSlot());
}
