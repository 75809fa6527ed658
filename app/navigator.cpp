// The page navigator: the action timer's tick carries out the action in pending_action_ and
// puts the clicked button's normal picture back, before or after the work as each action needs.
#include <QStackedWidget>
#include <QTimer>

#include "app/board_thread.h"
#include "app/main_window.h"
#include "config/tables.h"
#include "ui/kit.h"
#include "ui/console_select_screen.h"
#include "ui/layout_screen.h"
#include "ui/name_dialog.h"
#include "ui/profile_files.h"
#include "ui/remap_screen.h"
#include "ui/turbo_screen.h"

namespace {

enum class PictureBack { None, BeforeWork, AfterWork };

// Whether an action edits the current profile, and so needs it read completely from the board:
// anything written from an unread profile would put the tool's defaults over the board's keys.
enum class Needs { Nothing, ReadProfile };

struct ActionRow {
  PageAction action;
  const char* control;  // objectName of the button that shows the pressed picture
  const char* normal;   // its normal picture
  PictureBack when;
  void (*work)(MainWindow&);
  Needs needs = Needs::Nothing;
};

constexpr PictureBack kAfter = PictureBack::AfterWork;
constexpr PictureBack kBefore = PictureBack::BeforeWork;
constexpr Needs kRead = Needs::ReadProfile;

template <size_t N>
const ActionRow* FindAction(const ActionRow (&rows)[N], int32_t action) {
  for (const ActionRow& row : rows)
    if (row.action == action) return &row;
  return nullptr;
}

void PutNormalPictureBack(const QWidget* pages, const ActionRow& row) {
  if (!row.control) return;
  if (auto* control = pages->findChild<PictureControl*>(row.control)) SetNamedPicture(control, row.normal);
}

}  // namespace

// The action's work, or, for an edit of a profile the last load did not read, the message that
// says so. The action timer stops first: a message's own event loop must not see the tick again.
// An action may talk to the board: a tick while the board is busy waits until its call has ended.
void MainWindow::RunPendingAction() {
  if (board_->busy()) {
    return board_->WhenIdle(action_timer_, [this] {
      if (action_timer_->isActive()) RunPendingAction();
    });
  }
  using W = MainWindow;
  static constexpr auto go_home = [](W& w) { w.CheckSelection(w.SelectActiveSlot()); };
  static constexpr ActionRow kActions[] = {
      {ConsoleConfirm, "ConsoleSelect_Image_Confirm", "PNG_CONFIRM_BUTTON_NORMAL", kAfter,
       [](W& w) {
         w.CheckSettingsWrite(w.model_.WriteConsoleSelect());
         w.RequestJob(LoadAll, Loading);
       }},
      {OpenRemap, "Main_Image_Remap", "PNG_BUTTON_REMAP", kAfter, [](W& w) { w.OpenRemapScreen(); }, kRead},
      {RemapHome, "Remap_Image_Home", "PNG_REMAP_HOME", kAfter, go_home},
      {RemapAllDefault, "Remap_Image_All_Default", "PNG_REMAP_ALL_DEFAULT", kAfter, [](W& w) { w.remap_->AllDefault(); }},
      {RemapSave, "Remap_Image_Save", "PNG_BUTTON_SAVE", kAfter, [](W& w) { w.RequestJob(SaveRemap, Saving); }},
      {OpenTurbo, "Main_Image_Turbo", "PNG_BUTTON_TURBO", kBefore, [](W& w) { w.OpenTurboScreen(); }, kRead},
      {TurboHome, "Turbo_Image_Home", "PNG_REMAP_HOME", kAfter, go_home},
      {TurboClean, "Turbo_Image_Clean", "PNG_BUTTON_CLEAN", kAfter, [](W& w) { w.turbo_->Clean(); }},
      {TurboSpeedUp, "Turbo_Image_SpeedAdd", "PNG_TURBO_ADD", kAfter, [](W& w) { w.turbo_->SpeedUp(); }},
      {TurboSpeedDown, "Turbo_Image_SpeedDec", "PNG_TURBO_DEC", kAfter, [](W& w) { w.turbo_->SpeedDown(); }},
      {TurboSave, "Turbo_Image_Save", "PNG_BUTTON_SAVE", kAfter, [](W& w) { w.RequestJob(SaveTurbo, Saving); }},
      {OpenLayout, "Main_Image_Layout", "PNG_BUTTON_LAYOUT", kAfter, [](W& w) { w.OpenLayoutScreen(); }},
      {LayoutHome, "Layout_Image_Home", "PNG_REMAP_HOME", kAfter, go_home},
      {LayoutAllDefault, "Layout_Image_All_Default", "PNG_REMAP_ALL_DEFAULT", kAfter,
       [](W& w) { w.layout_->AllDefault(); }},
      {LayoutSave, "Layout_Image_Save", "PNG_BUTTON_SAVE", kAfter, [](W& w) { w.RequestJob(SaveLayout, Saving); }},
      {ExportProfile, "Main_Image_Expro", "PNG_BUTTON_IMPORT", kBefore, [](W& w) { RunExportDialog(w); }, kRead},
      {ImportProfile, "Main_Image_Import", "PNG_BUTTON_EXPRO", kBefore, [](W& w) { RunImportDialog(w); }, kRead},
      {EditProfileName, "Main_Image_Edit", "PNG_BUTTON_EDIT", kBefore, [](W& w) { w.name_dialog_->Open(); }, kRead},
      {ChooseConsole, "Main_Image_Save", "PNG_BUTTON_SAVE", kBefore,
       [](W& w) {
         w.ShowConsoleSelect(w.model_.console_type, w.model_.button_layout_type);
         w.console_select_->OfferWayBack();
       }},
      {ConsoleBack, "ConsoleSelect_Image_Home", "PNG_REMAP_HOME", kAfter,
       [](W& w) { w.ShowMainScreen(w.model_.console_type, w.model_.profile_index, w.model_.button_layout_type); }},
      {SelectProfile, nullptr, nullptr, PictureBack::None, [](W& w) { w.RequestJob(SelectSlot, Loading); }},
  };

  action_timer_->stop();
  const ActionRow* row = FindAction(kActions, pending_action_);
  if (row && row->needs == Needs::ReadProfile && !model_.CurrentProfileRead()) {
    PutNormalPictureBack(pages_, *row);
    pending_action_ = NoAction;
    TellFailure(Failure::ProfileNotRead, SlotNumber(model_.console_type, model_.profile_index));
    return;
  }
  if (row) {
    if (row->when == PictureBack::BeforeWork) PutNormalPictureBack(pages_, *row);
    row->work(*this);
    if (row->when == PictureBack::AfterWork) PutNormalPictureBack(pages_, *row);
  }
  pending_action_ = NoAction;
}
