// The page navigator: Timer3's tick carries out the action in pending_action and puts the
// clicked button's normal picture back, before or after the work as each action needs.
#include "app/form1.h"
#include "config/tables.h"
#include "ui/form2.h"
#include "ui/kit.h"
#include "ui/layout_screen.h"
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
  void (*work)(TForm1&);
  Needs needs = Needs::Nothing;
};

void ConsoleConfirmWork(TForm1& f) {
  f.CheckSettingsWrite(f.model.WriteConsoleSelect());
  f.RequestJob(LoadAll, Loading);
}
void GoHome(TForm1& f) { f.CheckSelection(f.SelectActiveSlot()); }
void RemapAllDefaultWork(TForm1& f) {
  f.remap->AllDefault();
  f.changes_pending = true;
}
void LayoutAllDefaultWork(TForm1& f) {
  f.layout->AllDefault();
  f.changes_pending = true;
}
void ChooseConsoleWork(TForm1& f) { f.ShowConsoleSelect(f.model.console_type, f.model.button_layout_type); }

constexpr PictureBack kAfter = PictureBack::AfterWork;
constexpr PictureBack kBefore = PictureBack::BeforeWork;
constexpr Needs kRead = Needs::ReadProfile;

constexpr ActionRow kActions[] = {
    {ConsoleConfirm, "ConsoleSelect_Image_Confirm", "PNG_CONFIRM_BUTTON_NORMAL", kAfter, ConsoleConfirmWork},
    {OpenRemap, "Main_Image_Remap", "PNG_BUTTON_REMAP", kAfter, [](TForm1& f) { f.remap->SetUp(); }, kRead},
    {RemapHome, "Remap_Image_Home", "PNG_REMAP_HOME", kAfter, GoHome},
    {RemapAllDefault, "Remap_Image_All_Default", "PNG_REMAP_ALL_DEFAULT", kAfter, RemapAllDefaultWork},
    {RemapSave, "Remap_Image_Save", "PNG_BUTTON_SAVE", kAfter, [](TForm1& f) { f.RequestJob(SaveRemap, Saving); }},
    {OpenTurbo, "Main_Image_Turbo", "PNG_BUTTON_TURBO", kBefore, [](TForm1& f) { f.turbo->SetUp(); }, kRead},
    {TurboHome, "Turbo_Image_Home", "PNG_REMAP_HOME", kAfter, GoHome},
    {TurboClean, "Turbo_Image_Clean", "PNG_BUTTON_CLEAN", kAfter, [](TForm1& f) { f.turbo->Clean(); }},
    {TurboSpeedUp, "Turbo_Image_SpeedAdd", "PNG_TURBO_ADD", kAfter, [](TForm1& f) { f.turbo->SpeedUp(); }},
    {TurboSpeedDown, "Turbo_Image_SpeedDec", "PNG_TURBO_DEC", kAfter, [](TForm1& f) { f.turbo->SpeedDown(); }},
    {TurboSave, "Turbo_Image_Save", "PNG_BUTTON_SAVE", kAfter, [](TForm1& f) { f.RequestJob(SaveTurbo, Saving); }},
    {OpenLayout, "Main_Image_Layout", "PNG_BUTTON_LAYOUT", kAfter, [](TForm1& f) { f.layout->SetUp(); }},
    {LayoutHome, "Layout_Image_Home", "PNG_REMAP_HOME", kAfter, GoHome},
    {LayoutAllDefault, "Layout_Image_All_Default", "PNG_REMAP_ALL_DEFAULT", kAfter, LayoutAllDefaultWork},
    {LayoutSave, "Layout_Image_Save", "PNG_BUTTON_SAVE", kAfter, [](TForm1& f) { f.RequestJob(SaveLayout, Saving); }},
    {ExportProfile, "Main_Image_Expro", "PNG_BUTTON_IMPORT", kBefore, RunExportDialog, kRead},
    {ImportProfile, "Main_Image_Import", "PNG_BUTTON_EXPRO", kBefore, RunImportDialog, kRead},
    {EditProfileName, "Main_Image_Edit", "PNG_BUTTON_EDIT", kBefore, [](TForm1& f) { f.Form2->Open(); }, kRead},
    {ChooseConsole, "Main_Image_Save", "PNG_BUTTON_SAVE", kBefore, ChooseConsoleWork},
    {SelectProfile, nullptr, nullptr, PictureBack::None, [](TForm1& f) { f.RequestJob(SelectSlot, Loading); }},
};

const ActionRow* FindAction(int32_t action) {
  for (const ActionRow& row : kActions)
    if (row.action == action) return &row;
  return nullptr;
}

void PutNormalPictureBack(TForm1& f, const ActionRow& row) {
  if (!row.control) return;
  if (auto* control = f.PageControl1->findChild<PictureControl*>(row.control)) SetNamedPicture(control, row.normal);
}

}  // namespace

// The action's work, or, for an edit of a profile the last load did not read, the message
// that says so. Timer3 stops first: a message's own event loop must not see the tick again.
void TForm1::Timer3Timer() {
  Timer3->stop();
  const ActionRow* row = FindAction(pending_action);
  if (row && row->needs == Needs::ReadProfile && !model.CurrentProfileRead()) {
    PutNormalPictureBack(*this, *row);
    pending_action = NoAction;
    TellFailure(Failure::ProfileNotRead, SlotNumber(model.console_type, model.profile_index));
    return;
  }
  if (row) {
    if (row->when == PictureBack::BeforeWork) PutNormalPictureBack(*this, *row);
    row->work(*this);
    if (row->when == PictureBack::AfterWork) PutNormalPictureBack(*this, *row);
  }
  pending_action = NoAction;
}
