// All a screen may ask of the window that shows it, and the ids it asks with. A screen never
// sees the window: it is given this seam, the page it builds on and, when it edits, the edit
// state. The window turns the pages and runs the timers.
#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/backup_file.h"
#include "config/key_data.h"
#include "ui/dialogs.h"

class PictureControl;
class QWidget;

// Work on the board, run once on the window's job timer behind the loading or saving interlude.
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
  BackUpWholeBoard = 9,
  ReadForRestore = 10,
  CopyWithoutTurbo = 11,
  LoadLibraryProfile = 12,
  LoadGameProfile = 13,  // the library profile of the game in force, before its slot is made active
};

// What a button asks for, run once on the window's action timer after the press feedback.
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
  ConsoleBack = 21,  // console select opened from the main screen: back to it, nothing reloaded
};

enum InterludeMode { Instructions = 0, Loading = 1, Saving = 2 };

// What the user is told when the board or the settings file lets them down.
enum class Failure {
  ProfileNotRead,      // a load or a choice did not read the slot; editing it is refused until one does
  SaveNotRead,         // a remap or turbo save found the slot unread and could not read it
  NameNotRead,         // the same for a rename
  ImportNotRead,       // the same for an import
  ChangeNotTaken,      // a remap or turbo write, or the closing slot selection, was not acknowledged
  CopyNotTaken,        // a copy without turbo was not written whole
  LoadNotTaken,        // a library profile was not written whole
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

// A library profile the user chose to load onto a slot: its name in the library, and the
// profile as the slot would hold it.
struct PendingLibraryLoad {
  std::string name;
  ProfileStatus wanted;
  int slot = 0;
};

// The editing under way on the remap, turbo or layout screen; each opens with EditState{}.
struct EditState {
  bool key_selected = false;     // remap: a key is chosen, so a choice assigns to it
  int selected_key = -1;         // remap, turbo: the key chosen; layout: the picture dragged or chosen to swap
  bool changes_pending = false;  // something was changed: Save (Confirm) is active
  int turbo_speed_level = 0;     // turbo: the speed's place on the scale, -1 while the keys' speeds differ
};

class ScreenHost {
 public:
  virtual ~ScreenHost() = default;

  // The model the screens show and edit, and the interface language (1 Chinese, 2 English).
  virtual Tavrel_Key_Data& model() = 0;
  virtual int language() const = 0;

  // Press feedback: unless an action is under way, shows the mark picture on the pressed control
  // (when given) and arms the action. Returns false when the click was dropped.
  virtual bool RequestAction(PageAction action, PictureControl* pressed, std::string_view mark) = 0;
  virtual bool ActionUnderWay() const = 0;
  // Shows the interlude in the mode and arms the job.
  virtual void RequestJob(DeviceJob job, int interlude_mode) = 0;
  virtual bool JobUnderWay() const = 0;
  // Arms the job that reads the whole board and then backs it up to `path` (WriteBoardBackup).
  virtual void RequestBackup(QString path) = 0;
  // Arms the job that reads the whole board and then compares it with the checked backup
  // (ConfirmRestore).
  virtual void RequestRestoreCheck(Backup backup) = 0;
  // Arms the restore job with what the user confirmed.
  virtual void RequestRestore(PendingRestore restore) = 0;
  // Arms the job that copies slot `from` onto slot `to` as the board holds it, turbo off.
  virtual void RequestCopyWithoutTurbo(int from, int to) = 0;
  // Arms the job that puts a library profile onto its slot, writing only what differs; the slot's
  // profile is kept in the library first when the library has it nowhere.
  virtual void RequestLibraryLoad(PendingLibraryLoad load) = 0;
  // The profile library's folder; empty when none is known.
  virtual std::string library_folder() const = 0;
  // A click that leaves the main screen stops its live poll at once.
  virtual void StopLivePoll() = 0;
  virtual bool MainScreenShown() const = 0;
  // Opens the whole-board menu at the point, when it is available (BoardMenuAvailable).
  virtual void OpenBoardMenu(QPoint global) = 0;

  // The dialogs, and the window they open over.
  virtual Dialogs& dialogs() = 0;
  virtual QWidget* dialog_owner() = 0;
  // One message per failure, in the interface language; slot names the console family and profile.
  virtual void TellFailure(Failure failure, int slot = -1) = 0;
  // After a settings write: a failure is told once, and again only after a write succeeded.
  virtual void CheckSettingsWrite(bool written) = 0;
  // The main screen shows the model's profile, clicked by the user or set up by the window. The
  // window stores it as the user's choice unless it is a game's slot it set up.
  virtual void ProfileChosen(bool by_user) = 0;
  // "og/2 while SF6.exe runs" while a game's slot is shown; empty otherwise.
  virtual QString GameCaption() const = 0;

  // The folder the tool started in, where profile files are offered first.
  virtual QString start_directory() const = 0;
  virtual QString settings_file_path() const = 0;
  // The node of the board held; nothing when none is.
  virtual std::optional<std::string> HeldBoardPath() const = 0;
  // The permission note while the board is present but refused; empty otherwise.
  virtual QString AccessNote() const = 0;
  // What replaces the instructions while another program holds the board's lock; empty otherwise.
  virtual QString BoardLockWaitNote() const = 0;
};
