// The main window: owns the model, the board channel, the four timers, the pages and the
// screen state, and wires device jobs and page actions together.
#pragma once

#include <QStackedWidget>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/backup_file.h"
#include "config/key_data.h"
#include "device/commands.h"
#include "device/hotplug.h"
#include "device/transport.h"
#include "device/udev_rule.h"

class PictureControl;
class InterludeScreen;
class ConsoleSelectScreen;
class MainScreen;
class RemapScreen;
class TurboScreen;
class LayoutScreen;
class TForm2;
class QMenu;
class QSocketNotifier;
class WindowLock;

enum DeviceJob : int32_t {
  NoJob = 0,
  LoadAll = 1,
  SaveRemap = 2,
  SaveTurbo = 3,
  SaveLayout = 4,
  WriteImported = 5,
  WriteName = 6,
  SelectSlot = 7,
  RestoreWholeBoard = 8,
};

enum PageAction : int32_t {
  NoAction = 0,
  ConsoleConfirm = 1,
  OpenRemap = 2,
  RemapHome = 3,
  RemapAllDefault = 4,
  RemapSave = 5,
  OpenTurbo = 6,
  TurboHome = 7,
  TurboClean = 8,
  TurboSpeedUp = 9,
  TurboSpeedDown = 10,
  TurboSave = 11,
  OpenLayout = 12,
  LayoutHome = 13,
  LayoutAllDefault = 14,
  LayoutSave = 15,
  ExportProfile = 16,
  ImportProfile = 17,
  EditProfileName = 18,
  ChooseConsole = 19,
  SelectProfile = 20,
};

enum InterludeMode { Instructions = 0, Loading = 1, Saving = 2 };

// What the user is told when the board or the settings file lets them down.
enum class Failure {
  ProfileNotRead,      // a load or a choice did not read the slot; editing it is refused until one does
  SaveNotRead,         // a remap or turbo save found the slot unread and could not read it
  NameNotRead,         // the same for a rename
  ImportNotRead,       // the same for an import
  ChangeNotTaken,      // a remap or turbo write, or the closing slot selection, was not acknowledged
  NameNotTaken,        // the same for a rename
  ImportNotTaken,      // the same for an import
  SwitchNotTaken,      // the slot selection after a profile click was not acknowledged
  SettingsNotWritten,  // setting.ini could not be written
};

// A confirmed whole-board restore: the backup, and the slots that differed from the board.
struct PendingRestore {
  Backup backup;
  std::vector<int> differing;
};

// Which files a file dialog offers: profile exports ("BIN|*.bin", default extension "bin") or
// whole-board backups ("Board backup (*.json)", default extension "json").
enum class FileKind { Profile, BoardBackup };

// File dialogs and message boxes, behind a seam so tests answer them without a display.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Save dialog for the kind of file; the chosen path, or nothing on cancel.
  virtual std::optional<QString> SaveFile(QWidget* parent, const QString& folder, const QString& file_name,
                                          FileKind kind = FileKind::Profile) = 0;
  // Open dialog for the kind of file; the chosen path, or nothing on cancel.
  virtual std::optional<QString> OpenFile(QWidget* parent, const QString& folder,
                                          FileKind kind = FileKind::Profile) = 0;
  // A short message with an OK button.
  virtual void Message(QWidget* parent, const QString& text) = 0;
  // A question with Yes and No; true for Yes.
  virtual bool Confirm(QWidget* parent, const QString& text) = 0;
};
// ui_language picks the language of the filter names.
std::unique_ptr<Dialogs> MakeQtDialogs(int ui_language = 2);

// Everything the window takes from outside: the seams of the tests and the demo.
struct Environment {
  Transport* transport = nullptr;     // hidapi, or the simulated board
  Clock* clock = nullptr;             // real sleeps, or a counting clock
  HotplugSource* hotplug = nullptr;   // udev monitor, or none
  Dialogs* dialogs = nullptr;
  int ui_language = 2;                // 1 Traditional Chinese, 2 English
  QString start_directory;            // the current directory at start-up
  std::string board_lock_path;        // the lock shared with korvo-tavrel-cli; empty: none (tests, demo)
  std::vector<std::string> udev_rule_folders = UdevRuleFolders();  // where the board's rule is looked for
};

// 1 when the user's interface language is Chinese as used in Taiwan, else 2.
int DetectUiLanguage();
// The same rule for one locale name ("zh_TW.UTF-8", "zh-Hant-TW", "en_US", ...).
int UiLanguageFromLocaleName(const QString& name);

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm1(const Environment& env, QWidget* parent = nullptr);
  ~TForm1() override;

  // Opens the board and shows the first screen.
  void FormCreate();
  // Releases the board.
  void FormClose();

  // --- state shared by the screens ---
  Tavrel_Key_Data model;
  DeviceChannel channel;
  int UiLanguage = 2;
  int32_t pending_job = NoJob;
  int32_t pending_action = NoAction;
  bool changes_pending = false;
  bool key_selected = false;
  int selected_key = -1;
  int turbo_speed_level = 0;
  QString start_directory;
  QString settings_file_path;
  std::string load_error;
  // The slot the board last acknowledged as active; -1 before the first acknowledgement.
  int active_slot = -1;
  // What a whole-board restore is to write, once the user confirmed it.
  std::optional<PendingRestore> pending_restore;
  // The outcome of the last search for the board: tells "no board" from "no permission".
  OpenStatus board_status = OpenStatus::NotFound;
  std::string board_error;
  std::string board_path;
  std::string udev_rule_path;  // the installed rule when the board was refused; empty when missing

  QTimer* Timer1 = nullptr;  // 30 ms, live poll of the main screen
  QTimer* Timer2 = nullptr;  // 250 ms one shot, device jobs
  QTimer* Timer3 = nullptr;  // 50 ms one shot, page actions
  QTimer* Timer4 = nullptr;  // 30 ms, live poll of the layout screen
  QStackedWidget* PageControl1 = nullptr;

  std::unique_ptr<InterludeScreen> interlude;
  std::unique_ptr<ConsoleSelectScreen> console_select;
  std::unique_ptr<MainScreen> main_screen;
  std::unique_ptr<RemapScreen> remap;
  std::unique_ptr<TurboScreen> turbo;
  std::unique_ptr<LayoutScreen> layout;
  TForm2* Form2 = nullptr;  // the profile name dialog, created after the window
  QMenu* Main_Menu = nullptr;  // the main screen's context menu: whole-board backup, restore, About

  const Environment& environment() const { return env_; }
  Dialogs& dialogs() { return *env_.dialogs; }
  Clock& clock() { return *env_.clock; }
  WindowLock& board_lock() { return *board_lock_; }

  // --- screen set-ups called from several places ---
  void ShowInterlude(int mode);
  // The saving interlude with the step of a longer write: "Saving 3 / 5".
  void ShowSavingProgress(int index, int count);
  void ShowConsoleSelect(int console, int direction);
  void ShowMainScreen(int console, int profile, int direction);

  // --- scheduling ---
  // Shows the interlude in the mode, stores the job and starts Timer2.
  void RequestJob(DeviceJob job, int interlude_mode);
  // Press feedback: unless Timer3 runs, shows mark_picture on control (when given), stores the
  // action and starts Timer3. Returns false when the click was dropped.
  bool RequestAction(PageAction action, PictureControl* control, std::string_view mark_picture);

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

  // One message per failure, in the interface language, through the dialogs seam. slot names
  // the console family and profile where the failure has one.
  void TellFailure(Failure failure, int slot = -1);
  // After a settings write: a failure is told once, and again only after a write succeeded.
  void CheckSettingsWrite(bool written);

  // Device-change handling for arrival and removal of HID interfaces.
  void OnDeviceChange(uint32_t event, uint32_t device_type);

  void Timer1Timer();
  void Timer2Timer();
  void Timer3Timer();
  void Timer4Timer();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildPages();
  void BuildTimers();
  void CentreOnScreen();
  void WatchHotplug();
  void DrainHotplug();
  // Searches for the board and records the outcome in board_status, board_path and board_error.
  OpenResult SearchBoard();
  // After a board was opened: loading with LoadAll armed when the settings file exists,
  // else the console select screen (forcing console 2 at start-up only).
  void ShowScreenForNewBoard(bool first_start);
  // The permission hint, shown at most once per run.
  void ReportNoAccess();

  Environment env_;
  WindowLock* board_lock_ = nullptr;
  QSocketNotifier* hotplug_notifier_ = nullptr;
  bool no_access_reported_ = false;
  bool settings_failure_told_ = false;
};
