// Per-game profiles in the window: the window shows and activates the slot the record of running
// games calls for (device/game_record.h), once korvo-tavrel-cli asks or the record changed, and
// the user's choice again afterwards.
// A game's slot is never stored as the user's choice, and a request never disturbs an edit: it
// waits until the window is back on an idle main screen.
#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <vector>

#include "app/board_thread.h"
#include "app/main_window.h"
#include "config/codepage.h"
#include "config/message.h"
#include "config/names.h"
#include "config/tables.h"
#include "translations/translations.h"
#include "ui/board_files.h"
#include "ui/kit.h"
#include "ui/library_dialog.h"
#include "ui/main_screen.h"
#include "ui/name_dialog.h"

namespace {

//: The profile a game holds while it runs: %1 the slot ("og/2"), %2 the game ("SF6.exe").
constexpr const char* kGameCaption = QT_TRANSLATE_NOOP("Korvo", "%1 while %2 runs");

//: A game's profile from the library was not put onto its slot, which is active all the same.
//: %1 the profile ("Xbox Original profile 2"), %2 the game ("SF6.exe"), %3 the library profile,
//: %4 why, a sentence of its own.
constexpr const char* kGameProfileNotPut =
    QT_TRANSLATE_NOOP("Korvo", "%1 is active for %2, but without \"%3\" from the profile library: %4");
constexpr const char* kNoSuchProfile = QT_TRANSLATE_NOOP("Korvo", "the library has no profile of that name.");
constexpr const char* kNameNotHeld =
    QT_TRANSLATE_NOOP("Korvo", "the board cannot hold its name in the interface language's code page.");
constexpr const char* kLoadNotTaken = QT_TRANSLATE_NOOP("Korvo", "the board did not take it.");

QString Quoted(const std::string& text) { return QString::fromStdString(Bounded(text)); }

int ShownSlot(const Tavrel_Key_Data& model) { return SlotNumber(model.console_type, model.profile_index); }

}  // namespace

void MainWindow::TakeSwitchRequest(const WindowRequest& request, WindowAsker asker) {
  // During the live poll's call the request is taken right after it, as between two polls.
  if (board_->polling()) return board_->WhenIdle(nullptr, [this, request, asker] { TakeSwitchRequest(request, asker); });
  if (channel_.board_handle == nullptr) {
    asker.answer(FormatWindowAnswer(WindowAnswer::NoBoard), true);
    return;
  }
  if (request.kind == WindowRequestKind::End) {
    // The game ended before its own request was carried out: that request goes.
    std::erase_if(askers_, [&request](const Asked& asked) {
      const bool ended = !asked.taken && asked.request.kind == WindowRequestKind::Game &&
                         SameText(asked.request.game, request.game);
      if (ended) asked.asker.answer(FormatWindowAnswer(WindowAnswer::Failed, "the game ended first"), true);
      return ended;
    });
  }
  const int id = asker.id;
  askers_.push_back({request, std::move(asker), false});
  ServeAskers();
  for (const Asked& asked : askers_) {
    if (asked.asker.id != id || asked.taken) continue;
    if (!asked.asker.answer(FormatWindowAnswer(WindowAnswer::Held, HeldUntil()), false)) DropSwitchRequest(id);
    return;
  }
}

void MainWindow::DropSwitchRequest(int asker) {
  if (board_->polling()) return board_->WhenIdle(nullptr, [this, asker] { DropSwitchRequest(asker); });
  std::erase_if(askers_, [asker](const Asked& asked) { return asked.asker.id == asker; });
}

void MainWindow::ServeAskers() {
  if (serving_askers_) return;  // a message box's own event loop while a switch starts
  serving_askers_ = true;
  while (!askers_.empty() && ServeFirstAsker()) {
  }
  serving_askers_ = false;
}

bool MainWindow::ServeFirstAsker() {
  const int id = askers_.front().asker.id;
  const bool board = channel_.board_handle != nullptr;
  if (board && !askers_.front().taken) {
    if (!ReadyForSwitch()) {
      HoldSwitch();
      return false;
    }
    if (askers_.front().asker.still_asks && !askers_.front().asker.still_asks()) {  // gone before it was read
      askers_.erase(askers_.begin());
      return true;
    }
    askers_.front().taken = true;
    game_slots_.Take(askers_.front().request);
    CarryOutSwitch();  // may tell a failure in a message box, which runs an event loop of its own
    if (askers_.empty() || askers_.front().asker.id != id) return true;
  }
  if (board && JobUnderWay()) {  // answered once the selection ran
    HoldSwitch();
    return false;
  }
  AnswerFirstAsker();
  return true;
}

void MainWindow::AnswerTakenAsker() {
  if (!askers_.empty() && askers_.front().taken) AnswerFirstAsker();
}

void MainWindow::AnswerFirstAsker() {
  const bool board = channel_.board_handle != nullptr;
  const int wanted = game_slots_.wanted();
  const std::string not_taken = "the board did not make " + SlotName(wanted) + " active.";
  const std::string answer = !board                  ? FormatWindowAnswer(WindowAnswer::NoBoard)
                             : wanted == active_slot_ ? FormatWindowAnswer(WindowAnswer::Done)
                                                     : FormatWindowAnswer(WindowAnswer::Failed, not_taken);
  const WindowAsker asker = std::move(askers_.front().asker);
  askers_.erase(askers_.begin());
  asker.answer(answer, true);
}

std::string MainWindow::HeldUntil() const {
  // Sent in English; korvo-tavrel-cli shows them in its reader's language.
  if (JobUnderWay() || ActionUnderWay() || board_->busy()) return QT_TRANSLATE_NOOP("korvo-tavrel-cli", "until the window's work on the board ends");
  if (name_dialog_->isVisible() || QApplication::activeModalWidget() != nullptr)
    return QT_TRANSLATE_NOOP("korvo-tavrel-cli", "until the window's dialog closes");
  return QT_TRANSLATE_NOOP("korvo-tavrel-cli", "until the window is back on its main screen");
}

bool MainWindow::ReadyForSwitch() const {
  // The library dialog works on the profile shown: no switch changes it under the dialog.
  const QList<QDialog*> library = findChildren<QDialog*>("LibraryDialog");
  const bool library_open =
      std::any_of(library.begin(), library.end(), [](const QDialog* dialog) { return dialog->isVisible(); });
  return MainScreenShown() && !ActionUnderWay() && !JobUnderWay() && !board_->busy() && !name_dialog_->isVisible() &&
         !library_open &&
         QApplication::activeModalWidget() == nullptr && channel_.board_handle != nullptr;
}

void MainWindow::HoldSwitch() { held_switch_timer_->start(); }

void MainWindow::TryHeldSwitch() {
  if (board_->busy()) {
    return board_->WhenIdle(held_switch_timer_, [this] {
      if (held_switch_timer_->isActive()) TryHeldSwitch();
    });
  }
  ServeAskers();
  if (!askers_.empty() || !ReadyForSwitch()) return;
  game_slots_.Refresh();
  CarryOutSwitch();
}

void MainWindow::WatchGameRecord() {
  if (env_.game_record_path.empty()) return;
  if (!game_slots_.has_record()) game_slots_.SetRecord(env_.game_record_path, env_.proc_root);
  game_record_timer_->start();
}

void MainWindow::CheckGameRecord() {
  // A request under way or waiting applies the rule itself once served.
  if (!askers_.empty() || !ReadyForSwitch()) return;
  if (game_slots_.Refresh()) CarryOutSwitch();
}

bool MainWindow::GameSlotShown() const {
  return game_slots_.game() && game_slots_.game()->slot == ShownSlot(model_);
}

void MainWindow::CarryOutSwitch() {
  held_switch_timer_->stop();
  const int wanted = game_slots_.wanted();
  // A game's library profile goes onto its slot each time the game comes into force: when it
  // starts, and when it is in force again after a later game on its slot has ended.
  const std::optional<GameSlots::Game>& game = game_slots_.game();
  const bool put_profile = game && !game->profile.empty() && game != game_profile_put_;
  if (!put_profile && wanted == ShownSlot(model_) && wanted == active_slot_) {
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
  if (!put_profile) return RequestJob(SelectSlot, Loading);
  pending_game_profile_ = game;
  game_profile_put_ = game;
  RequestJob(LoadGameProfile, Saving);
}

// The game's library profile onto its slot (only what differs, the slot's own profile kept in the
// library first), then the slot is made active. When the profile is missing or the board does not
// take it, the slot is made active all the same and the user is told why; the asker hears of the
// switch before any message.
void MainWindow::LoadGameProfileJob() {
  if (!pending_game_profile_) return;
  const GameSlots::Game game = *std::exchange(pending_game_profile_, std::nullopt);
  const Library library = ReadLibrary(env_.library_folder, TranslateConfigText);
  const LibraryEntry* entry = library.Find(game.profile);
  std::optional<LibraryLoadDone> done;
  QString why;
  if (!library.fault.empty()) {
    why = QString::fromStdString(library.fault);
  } else if (entry == nullptr) {
    why = Tr(kNoSuchProfile);
  } else if (const NameBytes name = NameToBytes(entry->profile.name, language_);
             !name.refused.empty() || name.bytes.size() > static_cast<size_t>(kNameBytes)) {
    why = Tr(kNameNotHeld);
  } else {
    done = PutLibraryProfile({entry->profile.name, SlotProfileOf(entry->profile, name.bytes), game.slot});
    if (done->end == LibraryLoadEnd::BoardGone) return BoardLost();
    if (done->end == LibraryLoadEnd::NotKept) return;  // made active, and told
    if (done->end == LibraryLoadEnd::NotRead || done->end == LibraryLoadEnd::NotTaken) why = Tr(kLoadNotTaken);
  }
  SelectSlotAndShowMain();
  if (channel_.board_handle == nullptr) return;
  AnswerTakenAsker();
  if (!why.isEmpty()) {
    const QString told = Tr(kGameProfileNotPut).arg(SlotTitle(game.slot), Quoted(game.name), Quoted(game.profile), why);
    dialogs().Message(this, told);
  }
  if (done && (done->end == LibraryLoadEnd::Loaded || done->kept)) {
    NoteLibraryLoad(*this, QString::fromStdString(entry->profile.name), game.slot, done->end == LibraryLoadEnd::Loaded,
                    done->kept);
  }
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
