// The window's hold on the board: the search at start-up, arrival and removal, the slot
// selection and the loss of the link.
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <utility>

#include "app/main_window.h"
#include "app/window_lock.h"
#include "config/tables.h"
#include "device/commands.h"
#include "device/udev_rule.h"

namespace {

constexpr int kConsoleAtFirstStart = 2;

}  // namespace

// Runs again from the top as its own retry when the board's lock is not to be had. The settings
// path is set before the board is opened, because ShowScreenForNewBoard looks for that file to
// decide between loading and asking.
void MainWindow::Start() {
  pending_job_ = NoJob;
  start_directory_ = env_.start_directory;
  settings_file_path_ = start_directory_ + "/setting.ini";
  WatchGameRecord();
  OpenResult found = OpenLockedBoard([this] { Start(); });
  if (found.link) {
    channel_.board_handle = std::move(found.link);
    ShowScreenForNewBoard(true);
    return;
  }
  ShowInterlude(Instructions);
  if (board_status_ == OpenStatus::NoAccess) ReportNoAccess();
}

OpenResult MainWindow::SearchBoard() {
  OpenResult found = env_.transport->OpenBoard(kBoardVendorId, kBoardProductId);
  board_status_ = found.status;
  board_path_ = found.path;
  board_error_ = found.error;
  board_refusal_ = found.refusal;
  const bool refused = found.status == OpenStatus::NoAccess && found.refusal == OpenRefusal::NoPermission;
  udev_rule_path_ = refused ? FindUdevRule(env_.udev_rule_folders) : std::string();
  return found;
}

// The lock goes by the path found, so the board has to be opened first. Without the lock the link
// is closed again, yet board_status_ still holds the result of the search: callers must test the
// link, not the status.
OpenResult MainWindow::OpenLockedBoard(std::function<void()> retry) {
  OpenResult found = SearchBoard();
  if (found.link && !board_lock_->TakeOrRetry(found.path, std::move(retry))) found.link.reset();
  return found;
}

void MainWindow::ShowScreenForNewBoard(bool first_start) {
  if (QFileInfo(settings_file_path_).isFile()) {
    ShowInterlude(Loading);
    pending_job_ = LoadAll;
    job_timer_->start();
    return;
  }
  model_.setting_path = QFile::encodeName(settings_file_path_).toStdString();
  if (first_start) model_.console_type = kConsoleAtFirstStart;
  ShowConsoleSelect(model_.console_type, model_.button_layout_type);
}

void MainWindow::ReportNoAccess() {
  if (no_access_reported_) return;
  no_access_reported_ = true;
  const QString text = AccessNote();
  // Queued, so the message opens from the event loop after the caller has set up its screen. The
  // text is made beforehand, so a later search cannot change it.
  QTimer::singleShot(0, this, [this, text] { dialogs().Message(this, text); });
}

Outcome MainWindow::SelectActiveSlot() {
  const Outcome outcome = ActivateSlot();
  ShowMainScreen(model_.console_type, model_.profile_index, model_.button_layout_type);
  return outcome;
}

// active_slot_ moves only on an answer, so it stays the last slot the board confirmed, which
// CheckSelection falls back to. The live poll is stopped first and is not restarted here.
Outcome MainWindow::ActivateSlot() {
  main_live_poll_->stop();
  const Outcome outcome = SelectActiveSlotExchange(channel_, clock(), model_);
  if (outcome == Outcome::Answered) active_slot_ = SlotNumber(model_.console_type, model_.profile_index);
  return outcome;
}

void MainWindow::CheckSelection(Outcome outcome) {
  if (outcome == Outcome::BoardGone) return BoardLost();
  if (outcome == Outcome::Answered) return;
  const int asked = SlotNumber(model_.console_type, model_.profile_index);
  // Goes back to the confirmed slot only within the same console. With four profiles a console,
  // slot 9 would be console 2, profile index 1. `asked` is worked out before the index is put
  // back, so the message names the slot that was refused.
  if (active_slot_ >= 0 && active_slot_ / kProfileCount == model_.console_type && active_slot_ != asked) {
    model_.profile_index = active_slot_ % kProfileCount;
    ShowMainScreen(model_.console_type, model_.profile_index, model_.button_layout_type);
  }
  TellFailure(Failure::SwitchNotTaken, asked);
}

void MainWindow::BoardLost() {
  // The link closes before the lock is released; otherwise another program could take the lock
  // while this one still has the board open.
  channel_.board_handle.reset();
  board_lock_->Release();
  active_slot_ = -1;
  main_live_poll_->stop();
  layout_live_poll_->stop();
  ShowInterlude(Instructions);
}

void MainWindow::OnHotplug(const HotplugEvent& event) {
  if (event.device_type != kDeviceTypeInterface) return;
  if (event.event == kDeviceArrival) OnBoardArrived();
  if (event.event == kDeviceRemoveComplete) OnBoardRemoved();
}

void MainWindow::OnBoardArrived() {
  if (channel_.board_handle) return;
  OpenResult found = OpenLockedBoard([this] { OnBoardArrived(); });
  if (found.link) {
    channel_.board_handle = std::move(found.link);
    ShowScreenForNewBoard(false);
  } else if (board_lock_->waiting()) {
    ShowInterlude(Instructions);  // the instructions give way to who holds the board
  } else if (board_status_ == OpenStatus::NoAccess) {
    ShowInterlude(Instructions);  // the instructions now carry the permission line
    ReportNoAccess();
  }
}

void MainWindow::OnBoardRemoved() {
  if (!channel_.board_handle) return;
  // Opens a second link only to see whether a board is left; it closes when `found` goes out of
  // scope.
  OpenResult found = SearchBoard();
  if (found.link) return;  // another board of the kind is still there: keep the held one
  BoardLost();
}
