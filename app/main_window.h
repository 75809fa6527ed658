// The main window: owns the model, the board channel, the timers, the page stack and the
// screens. The screens reach it only through ScreenHost; it runs the page actions they ask for
// (navigator.cpp) and the device jobs (jobs.cpp), and holds the board (board_session.cpp).
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/key_data.h"
#include "config/profile_library.h"
#include "config/ui_language.h"
#include "device/board_backup.h"
#include "device/commands.h"
#include "device/hotplug.h"
#include "device/transport.h"
#include "device/udev_rule.h"
#include "device/window_link.h"
#include "translations/translations.h"
#include "ui/game_slots.h"
#include "ui/screen_host.h"

class BoardThread;
class ConsoleSelectScreen;
class InterludeScreen;
class LayoutScreen;
class MainScreen;
class NameDialog;
class RemapScreen;
class TurboScreen;
class QMenu;
class QSocketNotifier;
class QStackedWidget;
class QTimer;
class WindowLock;

// Filter names are in the interface language of the window's translation.
std::unique_ptr<Dialogs> MakeQtDialogs();

// What the window says when the board was found but could not be opened: the permission note
// for a refusal, else why (the node has gone, or the open failed: `error`), without udev advice.
QString OpenFailureNote(OpenRefusal refusal, const std::string& node, const std::string& error,
                        const std::string& rule_path);

// Everything the window takes from outside: the seams of the tests and the demo.
struct Environment {
  Transport* transport = nullptr;     // hidapi, or the simulated board
  Clock* clock = nullptr;             // real sleeps, or a counting clock
  HotplugSource* hotplug = nullptr;   // udev monitor, or none
  Dialogs* dialogs = nullptr;
  Language ui_language = kEnglish;
  QString start_directory;            // the current directory at start-up
  bool lock_board = false;            // lock the board's device node, as korvo-tavrel-cli does; not in tests, demo
  std::vector<std::string> udev_rule_folders = UdevRuleFolders();  // where the board's rule is looked for
  std::string game_record_path;       // the record of running games (device/game_record.h); empty: none
  std::string proc_root = "/proc";    // where the record's processes are looked up
  std::string library_folder = ProfileLibraryFolder();  // the profile library; a temporary folder in tests
};

// The user's interface language, from the locale (config/ui_language.h).
Language DetectUiLanguage();
// The same rule for one locale name ("zh_TW.UTF-8", "zh-Hant-TW", "en_US", ...).
int UiLanguageFromLocaleName(const QString& name);

class MainWindow : public QWidget, public ScreenHost {
  Q_OBJECT
 public:
  explicit MainWindow(const Environment& env, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Opens the board and shows the first screen.
  void Start();
  // Releases the board.
  void Stop();

  // The board is open and held by this window.
  bool BoardHeld() const { return channel_.board_handle != nullptr; }
  // The outcome of the last search for the board: tells "no board" from "no permission".
  OpenStatus board_status() const { return board_status_; }

  const Environment& environment() const { return env_; }
  // The clock of the commands: its sleeps count as the board's work.
  Clock& clock();
  // The board is at work: a call to it or a wait between its exchanges is under way, with the
  // event loop running. Nothing may start another exchange then.
  bool BoardBusy() const;
  // Runs `fn` now, or once the board's call under way has ended.
  void WhenBoardIdle(std::function<void()> fn);
  WindowLock& board_lock() { return *board_lock_; }

  // --- screens shown from several places ---
  void ShowInterlude(int mode);
  // The loading or saving interlude with the step of a longer read or write: "Saving 3 / 5".
  void ShowProgress(int mode, int index, int count);
  void ShowConsoleSelect(int console, int direction);
  // The main screen, with its live poll running and the layout screen's stopped.
  void ShowMainScreen(int console, int profile, int direction);

  // Makes the current slot active on the board, then shows the main screen.
  Outcome SelectActiveSlot();
  // The slot selection alone, with the live poll stopped; remembers the slot once acknowledged.
  Outcome ActivateSlot();
  // After a slot selection that ended on the main screen: a board gone leads to the
  // instructions; an unacknowledged one puts the highlight back on the board's active profile
  // and tells the user.
  void CheckSelection(Outcome outcome);
  // The board's link failed: drop it and show the connection instructions. No message: the
  // instructions say what to do.
  void BoardLost();

  // A hotplug event of a HID interface: an arrival or a removal, anything else is passed over.
  void OnHotplug(const HotplugEvent& event);
  // A HID interface arrived: takes the board when none is held and one of the kind is there.
  void OnBoardArrived();
  // A HID interface went away: drops the held board unless a board of the kind is still there.
  void OnBoardRemoved();

  // --- per-game profiles (game_switch.cpp) ---
  // A slot request of korvo-tavrel-cli, from a program of the same user. It is carried out at
  // once on the main screen, otherwise held until the window is ready; the asker is answered
  // as device/window_link.h says.
  void TakeSwitchRequest(const WindowRequest& request, WindowAsker asker);
  // The asker's connection closed: its request is dropped unless it was carried out already.
  void DropSwitchRequest(int asker);

  // --- ScreenHost ---
  Tavrel_Key_Data& model() override { return model_; }
  int language() const override { return language_; }
  bool RequestAction(PageAction action, PictureControl* pressed, std::string_view mark) override;
  bool ActionUnderWay() const override;
  void RequestJob(DeviceJob job, int interlude_mode) override;
  bool JobUnderWay() const override;
  void RequestBackup(QString path) override;
  void RequestRestoreCheck(Backup backup) override;
  void RequestRestore(PendingRestore restore) override;
  void RequestCopyWithoutTurbo(int from, int to) override;
  void RequestLibraryLoad(PendingLibraryLoad load) override;
  std::string library_folder() const override { return env_.library_folder; }
  void StopLivePoll() override;
  bool MainScreenShown() const override;
  void OpenBoardMenu(QPoint global) override;
  Dialogs& dialogs() override { return *env_.dialogs; }
  QWidget* dialog_owner() override { return this; }
  void TellFailure(Failure failure, int slot = -1) override;
  void CheckSettingsWrite(bool written) override;
  void ProfileChosen(bool by_user) override;
  QString GameCaption() const override;
  QString start_directory() const override { return start_directory_; }
  QString settings_file_path() const override { return settings_file_path_; }
  std::optional<std::string> HeldBoardPath() const override;
  QString AccessNote() const override;
  QString BoardLockWaitNote() const override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class MainWindowProbe;  // the tests' view of the parts

  // The pages of pages_, by index.
  enum Page : int { kInterludePage, kConsoleSelectPage, kMainPage, kRemapPage, kTurboPage, kLayoutPage };

  void BuildPages();
  void BuildTimers();
  void StopTimers();
  void CentreOnScreen();
  void WatchHotplug();
  void DrainHotplug();
  // Turns to the page and gives it the keyboard focus, as a screen's set-up ends.
  void TurnTo(Page page);
  // The editing screens: the main screen's poll stops and the editing starts afresh.
  void OpenRemapScreen();
  void OpenTurboScreen();
  void OpenLayoutScreen();
  void BeginEditing();

  // The timers' ticks.
  void PollMainScreen();    // main_live_poll_
  void RunPendingJob();     // job_timer_, jobs.cpp
  void RunPendingAction();  // action_timer_, navigator.cpp
  void PollLayoutScreen();  // layout_live_poll_

  // --- the board (board_session.cpp) ---
  // Searches for the board and records the outcome in board_status_, board_path_ and board_error_.
  OpenResult SearchBoard();
  // SearchBoard, then the lock on the board found: while another program holds it, no link is
  // returned and `retry` runs once the lock has been taken.
  OpenResult OpenLockedBoard(std::function<void()> retry);
  // After a board was opened: loading with LoadAll armed when the settings file exists,
  // else the console select screen (forcing console 2 at start-up only).
  void ShowScreenForNewBoard(bool first_start);
  // The permission hint, shown at most once per run.
  void ReportNoAccess();

  // --- per-game profiles (game_switch.cpp) ---
  // Nothing under way that a switch could disturb: the main screen, no action or job armed, the
  // name dialog closed, the board held.
  bool ReadyForSwitch() const;
  // Makes the slot game_slots_ wants shown and active (a slot selection job) when it is not.
  void CarryOutSwitch();
  // Held: tried on every tick of held_switch_timer_ until the window is ready.
  void HoldSwitch();
  void TryHeldSwitch();
  bool GameSlotShown() const;
  // Follows the record of running games from Start on: when the game in force changed and the
  // window is ready, its rule is applied (an end told while the window was busy, a game that
  // started before the window).
  void WatchGameRecord();
  void CheckGameRecord();
  // Takes the askers' requests in turn as the window gets ready, and answers each once its
  // switch is made or failed.
  void ServeAskers();
  bool ServeFirstAsker();  // false while the first request waits
  // Answers the first asker with what the board holds now; AnswerTakenAsker only once its
  // request was carried out (the slot made active or not).
  void AnswerFirstAsker();
  void AnswerTakenAsker();
  std::string HeldUntil() const;

  // --- the device jobs (jobs.cpp) ---
  void LoadAllJob();
  void SaveKeysJob(Page page);
  void SaveLayoutJob();
  void WriteImportedJob();
  void WriteNameJob();
  void RestoreJob();
  void BackUpJob();
  void ReadForRestoreJob();
  void CopyWithoutTurboJob();
  // How putting a library profile onto its slot ended: written, held already, or why not.
  enum class LibraryLoadEnd { Loaded, Held, NotRead, NotKept, NotTaken, BoardGone };
  struct LibraryLoadDone {
    LibraryLoadEnd end;
    std::optional<QString> kept;  // the name the slot's own profile was kept in the library under
  };
  LibraryLoadDone PutLibraryProfile(const PendingLibraryLoad& load);
  void LoadLibraryProfileJob();
  void LoadGameProfileJob();  // game_switch.cpp
  bool KeepSlotInLibrary(int slot, const ProfileStatus& held, std::optional<QString>& kept);
  bool ReadWholeBoard(BoardProfiles& read);
  BoardProgress InterludeProgress();
  void TellInterruptedRestore();
  void SelectSlotJob();
  Outcome WriteProfileNameJob();
  void SelectSlotAndShowMain();
  Outcome RereadCurrentSlot();
  Outcome CloseWrite(Outcome outcome);
  bool UnreadAfterReading(Page page, Failure failure);
  Outcome EndNameOrImport(Outcome written, Failure not_taken);

  // Defers `fn` while the board is busy; true when it did.
  bool Later(std::function<void()> fn);

  Environment env_;
  // --- the board ---
  // Runs the transport's calls off the event loop. Declared before channel_, whose link it closes.
  std::unique_ptr<BoardThread> board_;
  DeviceChannel channel_;
  std::string load_error_;
  // The slot the board last acknowledged as active; -1 before the first acknowledgement.
  int active_slot_ = -1;
  // The outcome of the last search for the board.
  OpenStatus board_status_ = OpenStatus::NotFound;
  std::string board_error_;
  OpenRefusal board_refusal_ = OpenRefusal::NoPermission;  // why, when board_status_ is NoAccess
  std::string board_path_;
  std::string udev_rule_path_;  // the installed rule when the board was refused; empty when missing
  InterfaceTranslation translation_;  // the window's texts in env_.ui_language while it lives
  Tavrel_Key_Data model_;
  int language_ = kEnglish;
  QString start_directory_;
  QString settings_file_path_;
  EditState edit_;
  int32_t pending_job_ = NoJob;
  int32_t pending_action_ = NoAction;
  // What a whole-board restore is to write: the checked file while the board is read for the
  // comparison, then the slots that differ once the user confirmed them.
  std::optional<PendingRestore> pending_restore_;
  // Where the whole-board backup goes once the board has been read.
  QString pending_backup_path_;
  // The slots of a confirmed copy without turbo: from, to.
  std::optional<std::pair<int, int>> pending_copy_;
  // The library profile a confirmed load puts onto its slot.
  std::optional<PendingLibraryLoad> pending_library_load_;
  // The game whose library profile the next job puts onto its slot, and the last game it was
  // put for: the profile goes onto the slot once each time its game comes into force.
  std::optional<GameSlots::Game> pending_game_profile_;
  std::optional<GameSlots::Game> game_profile_put_;
  // A restore the board's removal cut short, told once the board is back and loaded.
  std::optional<RestoreResult> interrupted_restore_;

  QTimer* main_live_poll_ = nullptr;    // 30 ms
  QTimer* job_timer_ = nullptr;         // 250 ms, one shot
  QTimer* action_timer_ = nullptr;      // 50 ms, one shot
  QTimer* layout_live_poll_ = nullptr;  // 30 ms
  QTimer* held_switch_timer_ = nullptr;  // 500 ms while a request is held
  QTimer* game_record_timer_ = nullptr;  // 1 s while the window follows a record of running games
  QStackedWidget* pages_ = nullptr;

  std::unique_ptr<InterludeScreen> interlude_;
  std::unique_ptr<ConsoleSelectScreen> console_select_;
  std::unique_ptr<MainScreen> main_screen_;
  std::unique_ptr<RemapScreen> remap_;
  std::unique_ptr<TurboScreen> turbo_;
  std::unique_ptr<LayoutScreen> layout_;
  NameDialog* name_dialog_ = nullptr;  // created after the window
  QMenu* board_menu_ = nullptr;        // the main screen's context menu: whole-board backup, restore, About

  WindowLock* board_lock_ = nullptr;
  QSocketNotifier* hotplug_notifier_ = nullptr;
  bool no_access_reported_ = false;
  bool settings_failure_told_ = false;
  GameSlots game_slots_;
  struct Asked {
    WindowRequest request;
    WindowAsker asker;
    bool taken = false;  // in force, its switch under way
  };
  std::vector<Asked> askers_;
  bool serving_askers_ = false;
};
