// Per-game profiles in the window: korvo-tavrel-cli asks the window, which holds the board, to
// show and activate a game's slot while the game runs and the user's choice again afterwards.
// A game's slot is never stored as the user's choice, and a request never disturbs an edit: it
// waits until the window is back on an idle main screen.
#include <QApplication>
#include <QTimer>

#include "app/main_window.h"
#include "config/names.h"
#include "config/tables.h"
#include "ui/kit.h"
#include "ui/main_screen.h"
#include "ui/name_dialog.h"

namespace {

//: The profile a game holds while it runs: %1 the slot ("og/2"), %2 the game ("SF6.exe").
constexpr const char* kGameCaption = QT_TRANSLATE_NOOP("Korvo", "%1 while %2 runs");

int ShownSlot(const Tavrel_Key_Data& model) { return SlotNumber(model.console_type, model.profile_index); }

}  // namespace

std::string MainWindow::TakeSwitchRequest(const WindowRequest& request) {
  game_slots_.Take(request);
  if (!ReadyForSwitch()) {
    HoldSwitch();
    return FormatWindowAnswer(WindowAnswer::Held);
  }
  CarryOutSwitch();
  return FormatWindowAnswer(WindowAnswer::Done);
}

bool MainWindow::ReadyForSwitch() const {
  return MainScreenShown() && !ActionUnderWay() && !JobUnderWay() && !name_dialog_->isVisible() &&
         QApplication::activeModalWidget() == nullptr && channel_.board_handle != nullptr;
}

void MainWindow::HoldSwitch() { held_switch_timer_->start(); }

void MainWindow::TryHeldSwitch() {
  if (ReadyForSwitch()) CarryOutSwitch();
}

bool MainWindow::GameSlotShown() const {
  return game_slots_.game() && game_slots_.game()->slot == ShownSlot(model_);
}

void MainWindow::CarryOutSwitch() {
  held_switch_timer_->stop();
  const int wanted = game_slots_.wanted();
  if (wanted == ShownSlot(model_) && wanted == active_slot_) {
    main_screen_->ShowGameCaption();
    return;
  }
  const int console = wanted / kProfileCount;
  // The user's choice of another console family (select, or run's --back) is stored as the console
  // screen stores it; the profile is stored when the main screen shows it.
  if (!game_slots_.game() && console != model_.console_type) {
    model_.console_type = console;
    CheckSettingsWrite(model_.WriteConsoleSelect());
  }
  model_.console_type = console;
  model_.profile_index = wanted % kProfileCount;
  StopLivePoll();
  RequestJob(SelectSlot, Loading);
}

void MainWindow::ProfileChosen(bool by_user) {
  if (by_user) game_slots_.UserChose(ShownSlot(model_));
  if (GameSlotShown()) return;  // the game's, not the user's
  game_slots_.SetUsersSlot(ShownSlot(model_));
  CheckSettingsWrite(model_.WriteProfileIndex());
  if (by_user) main_screen_->ShowGameCaption();
}

QString MainWindow::GameCaption() const {
  if (!GameSlotShown()) return {};
  return Tr(kGameCaption)
      .arg(QString::fromStdString(SlotName(game_slots_.game()->slot)), QString::fromStdString(game_slots_.game()->name));
}
