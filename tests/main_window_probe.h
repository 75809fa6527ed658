// The window's private parts as the tests, the soak and the benchmark see them: the timers, the
// page stack, the screens, what is armed and the edit state. Nothing else reaches them.
#pragma once

#include <QMenu>
#include <QStackedWidget>
#include <QTimer>

#include "app/main_window.h"
#include "ui/layout_screen.h"
#include "ui/main_screen.h"
#include "ui/name_dialog.h"

class MainWindowProbe {
 public:
  explicit MainWindowProbe(MainWindow& window) : w_(window) {}

  QTimer* main_live_poll() const { return w_.main_live_poll_; }
  QTimer* job_timer() const { return w_.job_timer_; }
  QTimer* action_timer() const { return w_.action_timer_; }
  QTimer* layout_live_poll() const { return w_.layout_live_poll_; }
  QTimer* held_switch_timer() const { return w_.held_switch_timer_; }
  QTimer* game_record_timer() const { return w_.game_record_timer_; }
  // Runs the timer's tick once if the timer is one of the window's; false otherwise.
  bool RunTick(QTimer* timer) const {
    if (timer == w_.main_live_poll_) w_.PollMainScreen();
    else if (timer == w_.job_timer_) w_.RunPendingJob();
    else if (timer == w_.action_timer_) w_.RunPendingAction();
    else if (timer == w_.layout_live_poll_) w_.PollLayoutScreen();
    else if (timer == w_.held_switch_timer_) w_.TryHeldSwitch();
    else if (timer == w_.game_record_timer_) w_.CheckGameRecord();
    else return false;
    return true;
  }

  // The editing screens as the page actions open them.
  void OpenRemapScreen() const { w_.OpenRemapScreen(); }
  void OpenTurboScreen() const { w_.OpenTurboScreen(); }
  void OpenLayoutScreen() const { w_.OpenLayoutScreen(); }

  QStackedWidget* pages() const { return w_.pages_; }
  int32_t& pending_action() const { return w_.pending_action_; }
  int32_t& pending_job() const { return w_.pending_job_; }
  EditState& edit() const { return w_.edit_; }

  // The board as the window holds it, and the outcome of its last search.
  DeviceChannel& channel() const { return w_.channel_; }
  const BoardLink* board_link() const { return w_.channel_.board_handle.get(); }
  OpenStatus& board_status() const { return w_.board_status_; }
  std::string& board_path() const { return w_.board_path_; }
  const std::string& board_error() const { return w_.board_error_; }
  OpenRefusal board_refusal() const { return w_.board_refusal_; }
  std::string& udev_rule_path() const { return w_.udev_rule_path_; }
  const std::string& load_error() const { return w_.load_error_; }

  MainScreen* main_screen() const { return w_.main_screen_.get(); }
  LayoutScreen* layout() const { return w_.layout_.get(); }
  NameDialog* name_dialog() const { return w_.name_dialog_; }
  QMenu* board_menu() const { return w_.board_menu_; }

 private:
  MainWindow& w_;
};
