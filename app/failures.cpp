// What the user is told when the board or the settings file fails, in the interface language.
#include <array>

#include "app/main_window.h"
#include "config/message.h"
#include "config/tables.h"
#include "ui/interlude_screen.h"
#include "ui/kit.h"

namespace {

// One row per failure. The text stays in English here and is translated when it is told, so the
// table can be a compile-time constant. Which meaning the markers have depends on the failure:
// only SettingsNotWritten takes file and reason.
struct FailureText {
  Failure failure;
  const char* text;  // English source; %1 console family, %2 profile number, or %1 file, %2 reason
};

// Each text ends with what will work: choosing a profile reads it again when it was not read,
// and a save, rename or import reads an unread profile before it writes.
constexpr std::array<FailureText, 11> kFailureTexts = {{
    {Failure::ProfileNotRead,
     QT_TRANSLATE_NOOP("Korvo",
                       "Profile %2 of %1 could not be read from the board.\n"
                       "Check that the board is connected and in configuration mode, then choose the profile again. "
                       "If it still cannot be read, unplug the board and plug it in again.")},
    {Failure::SaveNotRead,
     QT_TRANSLATE_NOOP("Korvo",
                       "Profile %2 of %1 could not be read from the board, so the change was not saved; your edits are kept.\n"
                       "Check the connection, then save again. If it still cannot be read, unplug the board and plug it in again.")},
    {Failure::NameNotRead,
     QT_TRANSLATE_NOOP("Korvo",
                       "Profile %2 of %1 could not be read from the board, so the new name was not saved.\n"
                       "Check the connection, then choose the profile and rename it again. "
                       "If it still cannot be read, unplug the board and plug it in again.")},
    {Failure::ImportNotRead,
     QT_TRANSLATE_NOOP("Korvo",
                       "Profile %2 of %1 could not be read from the board, so the file was not written to it.\n"
                       "Check the connection, then choose the profile and import the file again. "
                       "If it still cannot be read, unplug the board and plug it in again.")},
    {Failure::ChangeNotTaken,
     QT_TRANSLATE_NOOP("Korvo",
                       "The board did not take the change.\nCheck the connection, then save again.")},
    {Failure::CopyNotTaken,
     QT_TRANSLATE_NOOP("Korvo",
                       "The board did not take the copy to profile %2 of %1.\nCheck the connection, then copy again.")},
    {Failure::LoadNotTaken,
     QT_TRANSLATE_NOOP("Korvo",
                       "The board did not take the library profile on profile %2 of %1.\nCheck the connection, then load it again.")},
    {Failure::NameNotTaken,
     QT_TRANSLATE_NOOP("Korvo",
                       "The board did not take the new name.\nCheck the connection, then choose the profile and rename it again.")},
    {Failure::ImportNotTaken,
     QT_TRANSLATE_NOOP("Korvo",
                       "The board did not take the imported profile.\n"
                       "Check the connection, then choose the profile and import the file again.")},
    {Failure::SwitchNotTaken,
     QT_TRANSLATE_NOOP("Korvo",
                       "The board did not switch to profile %2 of %1.\nCheck the connection, then choose the profile again.")},
    {Failure::SettingsNotWritten,
     QT_TRANSLATE_NOOP("Korvo",
                       "The settings could not be saved to %1: %2.\nYour choice stays in effect until the tool is closed.")},
}};

// A board found but not opened, for other reasons than permission: %1 the node, %2 the system's reason.
const char* const kNodeGone = QT_TRANSLATE_NOOP("Korvo",
                                                 "The board's device node %1 has gone (%2).\n"
                                                 "The board was unplugged or reset: plug it in again.");
const char* const kOpenFailed = QT_TRANSLATE_NOOP("Korvo",
                                                  "The board at %1 could not be opened:\n%2.\n"
                                                  "Unplug the board and plug it in again.");

// Rows are matched by value, so their order does not matter except for the first, which also
// answers for a failure that has no row. A new Failure without a text would therefore be told as
// ProfileNotRead.
const FailureText& TextOf(Failure failure) {
  for (const FailureText& text : kFailureTexts)
    if (text.failure == failure) return text;
  return kFailureTexts[0];
}

}  // namespace

// A permission refusal is explained by the node and the udev rule, and its system error is not
// shown. The other refusals quote node and error and ignore the rule path.
QString OpenFailureNote(OpenRefusal refusal, const std::string& node, const std::string& error,
                        const std::string& rule_path) {
  if (refusal == OpenRefusal::NoPermission) return PermissionNote(node, rule_path);
  // Both values go in through one arg call, which replaces the markers in a single pass: a \"%2\"
  // inside the node's path would stay as it is. The error is decoded as local 8-bit text, the node
  // as UTF-8.
  return Tr(refusal == OpenRefusal::NodeGone ? kNodeGone : kOpenFailed)
      .arg(QString::fromStdString(Bounded(node)), QString::fromLocal8Bit(error.c_str()));
}

// The slot is ignored for SettingsNotWritten. For other failures a slot outside 0 to kSlotCount -
// 1 leaves the text unfilled, which suits only texts without markers, such as ChangeNotTaken; a
// text that names a profile needs a valid slot.
void MainWindow::TellFailure(Failure failure, int slot) {
  const FailureText& text = TextOf(failure);
  QString message = Tr(text.text);
  if (failure == Failure::SettingsNotWritten) {
    message = message.arg(BoundedText(settings_file_path_), QString::fromLocal8Bit(model_.settings_error.c_str()));
  } else if (slot >= 0 && slot < kSlotCount) {
    const std::string_view family = ConsoleNames[slot / kProfileCount];
    // The slot holds console and profile in one number. With four profiles a console, slot 9 would
    // give the family at index 2 and, counted from one for the reader, profile 2. The length is
    // passed along because a string_view need not end in a null character.
    message = message.arg(QString::fromUtf8(family.data(), family.size()), QString::number(slot % kProfileCount + 1));
  }
  dialogs().Message(this, message);
}

// Tells a run of failed writes once and is armed again by a success: of fail, fail, success, fail,
// the first and the last are told.
void MainWindow::CheckSettingsWrite(bool written) {
  if (written) {
    settings_failure_told_ = false;
    return;
  }
  if (settings_failure_told_) return;
  // Set before the message is shown, so that a further failed write while it is open does not
  // bring up a second one.
  settings_failure_told_ = true;
  TellFailure(Failure::SettingsNotWritten);
}
