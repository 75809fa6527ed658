/*
 * Lists the named profiles kept as files in the library folder and runs the six button actions on
 * them. Reload reads the folder into library_ and rebuilds the rows; a row carries an index into
 * library_.entries, and Chosen turns the current row back into an entry for the actions. A pointer
 * from Chosen or Find therefore holds only until library_ next changes, so each action finishes
 * with it before it reloads. Load writes nothing to the board itself: it hands a request to the
 * host and closes the dialog. The free functions at the end open the dialog and tell the user how
 * a load turned out.
 */
#include "library_dialog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cerrno>
#include <cstring>
#include <vector>

#include "board_files.h"
#include "config/codepage.h"
#include "config/file_io.h"
#include "config/tables.h"
#include "editing_kit.h"
#include "kit.h"
#include "main_screen.h"
#include "profile_files.h"
#include "screen_host.h"
#include "translations/translations.h"

namespace {

// The dialog's controls: objectName, English source, and what a press does.
struct Button {
  const char* name;
  // Untranslated; the constructor passes it through Tr for both the caption and the accessible
  // name.
  const char* text;
  void (LibraryDialog::*run)();
};

//: The dialog's title, and the board menu's entry that opens it.
const char* const kTitle = QT_TRANSLATE_NOOP("Korvo", "Profile library");
//: %1 the profile shown on the main screen, "Xbox 360 profile 2: Tekken".
const char* const kCurrent = QT_TRANSLATE_NOOP("Korvo", "Current profile: %1");
//: %1 the library's folder.
const char* const kFolder = QT_TRANSLATE_NOOP("Korvo", "Kept in %1");
const char* const kListName = QT_TRANSLATE_NOOP("Korvo", "Profiles in the library");
const char* const kColumnName = QT_TRANSLATE_NOOP("Korvo", "Name");
const char* const kColumnTurbo = QT_TRANSLATE_NOOP("Korvo", "Turbo keys");
const char* const kColumnSaved = QT_TRANSLATE_NOOP("Korvo", "Saved");
const char* const kNone = QT_TRANSLATE_NOOP("Korvo", "none");
//: A library file that cannot be used: %1 why, one sentence naming the file.
const char* const kBadFile = QT_TRANSLATE_NOOP("Korvo", "Cannot be used: %1");
const char* const kEmpty = QT_TRANSLATE_NOOP(
    "Korvo", "No profiles yet. \"Save the current profile as…\" keeps the profile shown on the main screen.");
// %1 is kLibraryFileCountCap, the limit itself and not the number of files in the folder.
const char* const kCut = QT_TRANSLATE_NOOP("Korvo", "Only the first %1 files were read; the folder holds more.");
const char* const kNoFolder =
    QT_TRANSLATE_NOOP("Korvo", "The profile library has no folder: neither XDG_DATA_HOME nor HOME is set.");
//: %1 the folder, %2 the system's reason.
const char* const kNotWritten = QT_TRANSLATE_NOOP("Korvo", "The profile library %1 could not be written: %2.");
//: %1 the profile shown, "Xbox 360 profile 2: Tekken".
const char* const kAskSaveName = QT_TRANSLATE_NOOP("Korvo", "Save %1 into the library as:");
//: %1 the library profile's name.
const char* const kAskNewName = QT_TRANSLATE_NOOP("Korvo", "New name for \"%1\":");
//: %1 why, "the name is empty".
const char* const kNameRefused = QT_TRANSLATE_NOOP("Korvo", "This name cannot be used: %1.");
// The rename's sentence (the name dialog's own).
const char* const kRefusedCharacters = QT_TRANSLATE_NOOP("Korvo", "A profile name on the board cannot hold these characters: %1\n"
                                                                  "Change the name, then confirm again.");
//: %1 the name's length in bytes, %2 the most a board name holds.
const char* const kNameTooLong =
    QT_TRANSLATE_NOOP("Korvo", "The name takes %1 bytes on the board, more than the %2 a board name holds.");
// %1 is the name as the library holds it, %2 the title of the profile on the main screen.
const char* const kReplace =
    QT_TRANSLATE_NOOP("Korvo", "The library already has a profile named \"%1\".\nReplace it with %2?");
const char* const kNameTaken = QT_TRANSLATE_NOOP("Korvo", "The library already has a profile named \"%1\".");
//: %1 the new name, %2 the old file, %3 the system's reason.
const char* const kOldLeft = QT_TRANSLATE_NOOP(
    "Korvo", "The profile was saved as \"%1\", but its old file %2 could not be removed: %3.");
//: %1 the library profile, %2 the profile it goes to ("Xbox 360 profile 2"), %3 the name of the one it replaces.
const char* const kLoadConfirm = QT_TRANSLATE_NOOP(
    "Korvo",
    "Load \"%1\" from the library into %2?\nThis replaces the profile there, \"%3\". When the library does not have "
    "that profile, it is saved into the library first.");
const char* const kRemoveConfirm =
    QT_TRANSLATE_NOOP("Korvo", "Remove \"%1\" from the library?\nIts file is deleted; the board keeps what it holds.");
//: %1 the file, %2 the system's reason.
const char* const kCannotRemove = QT_TRANSLATE_NOOP("Korvo", "%1 could not be removed: %2.");
//: %1 the file, %2 why, "it is not a whole profile file".
const char* const kNotImported = QT_TRANSLATE_NOOP("Korvo", "%1 was not imported: %2.");
const char* const kCannotOpen = QT_TRANSLATE_NOOP("Korvo", "The file could not be opened: %1.");
//: %1 the names added, one a line.
const char* const kImported = QT_TRANSLATE_NOOP("Korvo", "Added to the library:\n%1");
//: %1 the names the library had already, one a line.
const char* const kHadAlready = QT_TRANSLATE_NOOP("Korvo", "In the library already:\n%1");
// %1 is the system's reason, not the file's path.
const char* const kCannotExport = QT_TRANSLATE_NOOP("Korvo", "The profile could not be saved to this file: %1.");
//: %1 the library profile, %2 the file.
const char* const kExported = QT_TRANSLATE_NOOP("Korvo", "Exported \"%1\" to %2.");
//: Notes on the main screen after a load. %1 the library profile, %2 the profile written, "Xbox 360 profile 2".
const char* const kLoadedNote = QT_TRANSLATE_NOOP("Korvo", "Loaded \"%1\" into %2.");
//: %1 the profile written, %2 the name its own profile was saved into the library under.
const char* const kKeptNote = QT_TRANSLATE_NOOP("Korvo", "What %1 held is kept in the library as \"%2\".");
// %1 is the slot's title, %2 the library profile's name: the reverse of the order in kLoadedNote.
const char* const kHeldNote = QT_TRANSLATE_NOOP("Korvo", "%1 already holds \"%2\"; nothing was written.");
//: %1 the profile, %2 the library's folder, %3 why.
const char* const kNotKept = QT_TRANSLATE_NOOP(
    "Korvo",
    "%1 holds a profile the library does not have, and it could not be saved into the library %2 (%3), so nothing "
    "was written to the board.");

// The order is tied to the targets array in the constructor, which pairs the two by position. A
// new button needs an entry at the same place in both, or a member such as remove_ would point at
// another action's button.
const Button kButtons[] = {
    {"Library_SaveAs", QT_TRANSLATE_NOOP("Korvo", "Save the current profile as…"), &LibraryDialog::SaveAs},
    {"Library_Load", QT_TRANSLATE_NOOP("Korvo", "Load into the current profile…"), &LibraryDialog::Load},
    {"Library_Rename", QT_TRANSLATE_NOOP("Korvo", "Rename…"), &LibraryDialog::Rename},
    {"Library_Remove", QT_TRANSLATE_NOOP("Korvo", "Remove…"), &LibraryDialog::Remove},
    {"Library_Import", QT_TRANSLATE_NOOP("Korvo", "Import…"), &LibraryDialog::Import},
    {"Library_Export", QT_TRANSLATE_NOOP("Korvo", "Export…"), &LibraryDialog::Export},
};
const char* const kClose = QT_TRANSLATE_NOOP("Korvo", "Close");

// Rows that only carry a message store -1 here.
constexpr int kEntryRole = Qt::UserRole;  // the row's index in library_.entries

// The length is passed along, so a zero byte inside the text does not end it early.
QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Gives the path in the byte encoding Qt uses for file names, which is what the file functions in
// config work with.
std::string FileSystemPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Reads errno as it stands at this moment, so it belongs directly after the failed step: another
// call in between may overwrite the reason.
QString SystemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

// "2026-12-14T23:56:00Z" in local time, "2026-12-15 00:56"; anything else as it is.
QString SavedText(const std::string& saved) {
  // The trailing Z makes Qt read the time as UTC, which is what gives toLocalTime something to
  // shift. Text that does not parse yields an invalid date and is shown unchanged, an empty one as
  // an empty cell.
  const QDateTime when = QDateTime::fromString(FromUtf8(saved), Qt::ISODate);
  return when.isValid() ? when.toLocalTime().toString("yyyy-MM-dd HH:mm") : FromUtf8(saved);
}

// The actions take this number once at their start and use it for the whole run; slot %
// kProfileCount then serves as the profile's index within its console.
int CurrentSlot(const Tavrel_Key_Data& model) { return SlotNumber(model.console_type, model.profile_index); }

}  // namespace

// Builds the controls first and calls Reload last, because Reload fills list_ and slot_label_ and
// ends in UpdateButtons, which dereferences the button pointers.
LibraryDialog::LibraryDialog(ScreenHost& host, QWidget* owner) : QDialog(owner), host_(host) {
  setObjectName("LibraryDialog");
  setWindowTitle(Tr(kTitle));
  // The dialog frees itself once it is closed, by accept as well as by reject; nobody else deletes
  // it.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);

  slot_label_ = new QLabel(this);
  slot_label_->setObjectName("Library_Label_Current");
  slot_label_->setTextFormat(Qt::PlainText);  // names from the board are never markup
  layout->addWidget(slot_label_);

  list_ = new QTreeWidget(this);
  list_->setObjectName("Library_List");
  list_->setRootIsDecorated(false);
  list_->setAllColumnsShowFocus(true);
  list_->setColumnCount(3);
  list_->setHeaderLabels({Tr(kColumnName), Tr(kColumnTurbo), Tr(kColumnSaved)});
  list_->setAccessibleName(Tr(kListName));
  list_->header()->setStretchLastSection(false);
  list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  list_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  layout->addWidget(list_, 1);
  connect(list_, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });
  // Activating a message row or a bad file's row arrives here too; Load then returns at once
  // because Chosen gives nothing.
  connect(list_, &QTreeWidget::itemActivated, this, [this] { Load(); });  // Enter or a double click

  auto* folder = new QLabel(this);
  folder->setObjectName("Library_Label_Folder");
  folder->setTextFormat(Qt::PlainText);
  folder->setWordWrap(true);
  // Set once, here; Reload does not refresh this label.
  folder->setText(host_.library_folder().empty() ? Tr(kNoFolder)
                                                 : Tr(kFolder).arg(QDir::toNativeSeparators(FromUtf8(host_.library_folder()))));
  layout->addWidget(folder);

  auto* grid = new QGridLayout;
  // Same order as kButtons. The index also gives the grid cell, three to a row: import_ is index
  // 4, so it lands in row 1, column 1.
  QPushButton** targets[] = {&save_as_, &load_, &rename_, &remove_, &import_, &export_};
  int at = 0;
  for (const Button& button : kButtons) {
    auto* push = new QPushButton(Tr(button.text), this);
    push->setObjectName(button.name);
    push->setAccessibleName(Tr(button.text));
    push->setAutoDefault(false);  // Enter in the list loads, after asking; it never presses a button
    const auto run = button.run;
    connect(push, &QPushButton::clicked, this, [this, run] { (this->*run)(); });
    grid->addWidget(push, at / 3, at % 3);
    *targets[at++] = push;
  }
  layout->addLayout(grid);
  close_ = new QPushButton(Tr(kClose), this);
  close_->setObjectName("Library_Close");
  close_->setAutoDefault(false);
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(close_);
  layout->addLayout(bottom);

  resize(760, 440);
  Reload();
  // Puts the arrow keys and Enter on the list from the start.
  list_->setFocus();
}

// Replaces library_ as a whole, so any LibraryEntry pointer taken earlier is dead afterwards. Rows
// come in a fixed order: usable profiles, bad files, the empty or fault message, then the note
// about a cut list. Without a name, or with one the library does not have, the first row becomes
// current.
void LibraryDialog::Reload(const std::string& current_name) {
  const Tavrel_Key_Data& model = host_.model();
  slot_label_->setText(Tr(kCurrent).arg(TitledSlot(model, CurrentSlot(model), host_.language())));
  // With no folder an empty library stands in, and nothing is read from disk.
  library_ = host_.library_folder().empty() ? Library{} : ReadLibrary(host_.library_folder(), TranslateConfigText);
  list_->clear();
  QTreeWidgetItem* current = nullptr;
  for (size_t i = 0; i < library_.entries.size(); ++i) {
    const LibraryEntry& entry = library_.entries[i];
    if (!entry.usable()) continue;  // listed after the usable ones
    auto* item = new QTreeWidgetItem(list_);
    // The index is stored because it differs from the row number once a bad file is passed over:
    // with entries good, bad, good, rows 0 and 1 hold indexes 0 and 2, and the bad file comes last
    // with index 1.
    item->setData(0, kEntryRole, static_cast<int>(i));
    const std::string turbo = TurboKeyNames(entry.profile.keys);
    item->setText(0, FromUtf8(entry.profile.name));
    item->setText(1, turbo.empty() ? Tr(kNone) : FromUtf8(turbo));
    item->setText(2, SavedText(entry.profile.saved));
    // Compares addresses, not names, so exactly the entry that Find settles on becomes current,
    // even if several entries could answer to the name.
    if (!current_name.empty() && library_.Find(current_name) == &entry) current = item;
  }
  // Bad files, each with its sentence: readable, never chosen for an action.
  for (size_t i = 0; i < library_.entries.size(); ++i) {
    const LibraryEntry& entry = library_.entries[i];
    if (entry.usable()) continue;
    auto* item = new QTreeWidgetItem(list_);
    item->setData(0, kEntryRole, static_cast<int>(i));
    item->setText(0, Tr(kBadFile).arg(FromUtf8(entry.fault)));
    item->setFirstColumnSpanned(true);
    // Leaves out the selectable flag, so the row reads normally but cannot be selected. It can
    // still become the current row, which is why Chosen tests usable() as well.
    item->setFlags(Qt::ItemIsEnabled);
    item->setForeground(0, palette().brush(QPalette::Disabled, QPalette::Text));
  }
  // A fault is shown even when some entries were read; those stay listed above it.
  if (library_.entries.empty() || !library_.fault.empty()) {
    auto* item = new QTreeWidgetItem(list_);
    item->setText(0, library_.fault.empty() ? Tr(kEmpty) : FromUtf8(library_.fault));
    item->setFirstColumnSpanned(true);
    item->setFlags(Qt::ItemIsEnabled);
    // Must be set: a missing value would convert to 0 in Chosen, and this message row would then
    // stand for the first entry.
    item->setData(0, kEntryRole, -1);
  }
  if (library_.cut) {
    auto* item = new QTreeWidgetItem(list_);
    item->setText(0, Tr(kCut).arg(kLibraryFileCountCap));
    item->setFirstColumnSpanned(true);
    item->setFlags(Qt::ItemIsEnabled);
    item->setData(0, kEntryRole, -1);
  }
  // Also the normal course after a removal, where no name is given. If the only row is a message,
  // it becomes current and the buttons that need an entry stay off.
  if (!current && list_->topLevelItemCount() > 0) current = list_->topLevelItem(0);
  if (current) list_->setCurrentItem(current);
  // Called outright, so the button states do not depend on the list having signalled a change of
  // row.
  UpdateButtons();
}

// The pointer leads into library_.entries; Reload, or adding an entry to that vector, invalidates
// it.
const LibraryEntry* LibraryDialog::Chosen() const {
  const QTreeWidgetItem* item = list_->currentItem();
  if (!item) return nullptr;
  const int index = item->data(0, kEntryRole).toInt();
  if (index < 0 || static_cast<size_t>(index) >= library_.entries.size()) return nullptr;
  const LibraryEntry& entry = library_.entries[static_cast<size_t>(index)];
  return entry.usable() ? &entry : nullptr;
}

// Saving and importing need only a folder to write to; the other four need a usable entry. Whether
// the current profile has been read is not checked here: SaveAs and Load do that and tell the
// user.
void LibraryDialog::UpdateButtons() {
  const bool chosen = Chosen() != nullptr;
  for (QPushButton* button : {load_, rename_, remove_, export_}) button->setEnabled(chosen);
  const bool folder = !host_.library_folder().empty();
  save_as_->setEnabled(folder);
  import_->setEnabled(folder);
}

// Converts the name with the host's current language. A refused name has already been explained to
// the user when this returns nothing, so callers simply stop.
std::optional<std::string> LibraryDialog::BoardName(const std::string& name) {
  const NameBytes bytes = NameToBytes(name, host_.language());
  if (!bytes.refused.empty()) {
    host_.dialogs().Message(this, Tr(kRefusedCharacters).arg(QString::fromStdString(QuotedRefusals(bytes))));
    return std::nullopt;
  }
  // The limit applies to the converted bytes, not to the typed characters or their UTF-8 form; a
  // name of exactly kNameBytes passes.
  if (bytes.bytes.size() > static_cast<size_t>(kNameBytes)) {
    host_.dialogs().Message(this, Tr(kNameTooLong).arg(bytes.bytes.size()).arg(kNameBytes));
    return std::nullopt;
  }
  return bytes.bytes;
}

// The library's own rule comes first, then the board's, and only the first failure is told. The
// converted bytes are dropped here; Load and Export convert the name again when they need them.
bool LibraryDialog::NameAccepted(const QString& name) {
  const std::string fault = LibraryNameFault(name.toStdString(), TranslateConfigText);
  if (!fault.empty()) {
    host_.dialogs().Message(this, Tr(kNameRefused).arg(FromUtf8(fault)));
    return false;
  }
  return BoardName(name.toStdString()).has_value();
}

void LibraryDialog::TellNotWritten() {
  // A missing folder gets its own sentence, as no system error would explain it.
  if (host_.library_folder().empty()) return host_.dialogs().Message(this, Tr(kNoFolder));
  host_.dialogs().Message(this, Tr(kNotWritten).arg(FromUtf8(host_.library_folder()), SystemReason()));
}

// The profile shown on the main screen, as the board acknowledged it, under a name typed.
void LibraryDialog::SaveAs() {
  const Tavrel_Key_Data& model = host_.model();
  const int slot = CurrentSlot(model);
  // Until the profile has been read, the model's keys for it do not come from the board, and
  // saving them would keep a profile the board may not hold.
  if (!model.CurrentProfileRead()) return host_.TellFailure(Failure::ProfileNotRead, slot);
  const QString shown = TitledSlot(model, slot, host_.language());
  const QString offered = ShownProfileName(model.SlotProfile(slot).profile_name, slot % kProfileCount, host_.language());
  const std::optional<QString> typed = host_.dialogs().AskText(this, Tr(kAskSaveName).arg(shown), offered.trimmed());
  // A cancelled question and a refused name both end the action; the user is not asked a second
  // time.
  if (!typed || !NameAccepted(*typed)) return;
  LibraryProfile profile = LibraryProfileOfSlot(slot, model.SlotProfile(slot), host_.language());
  profile.name = typed->toStdString();
  profile.saved = BackupDateNow();
  profile.tool_version = KORVO_VERSION;
  // Reads the folder again after the question, so the search for a profile of the same name works
  // on the files as they are now. The profile to save is a separate value and is not touched by
  // this.
  Reload();
  const std::string& folder = host_.library_folder();
  bool written = false;
  // Cleared so that the reason TellNotWritten gives cannot date from before this point.
  errno = 0;
  // A profile of that name is overwritten in its existing file after a question; declining leaves
  // the folder as it was.
  if (const LibraryEntry* existing = library_.Find(profile.name)) {
    if (!host_.dialogs().Confirm(this, Tr(kReplace).arg(FromUtf8(existing->profile.name), shown))) return;
    written = ReplaceLibraryFile(folder, existing->file, profile);
  } else {
    // Each step runs only if the one before it succeeded, so no file is attempted without a
    // folder.
    written = !folder.empty() && MakeLibraryFolder(folder) && AddLibraryFile(folder, profile).has_value();
  }
  if (!written) TellNotWritten();
  // Runs after a failure too, so the list shows what is really on disk; if the name did not get
  // there, the first row becomes current.
  Reload(profile.name);
}

// Asks, naming both profiles, then hands the load to the window's job and closes.
void LibraryDialog::Load() {
  const LibraryEntry* entry = Chosen();
  if (!entry) return;
  const Tavrel_Key_Data& model = host_.model();
  const int slot = CurrentSlot(model);
  if (!model.CurrentProfileRead()) return host_.TellFailure(Failure::ProfileNotRead, slot);
  // Done before the question, so the user is not asked to confirm a load whose name the board
  // cannot hold.
  const std::optional<std::string> bytes = BoardName(entry->profile.name);
  if (!bytes) return;
  const QString replaced =
      ShownProfileName(model.SlotProfile(slot).profile_name, slot % kProfileCount, host_.language()).trimmed();
  const QString name = FromUtf8(entry->profile.name);
  if (!host_.dialogs().Confirm(this, Tr(kLoadConfirm).arg(name, SlotTitle(slot), replaced))) return;
  // Carries the slot named in the question, so the load does not have to look up the current
  // profile later, and the name in the bytes already converted. It is built from entry, so it must
  // come before the dialog closes.
  host_.RequestLibraryLoad(PendingLibraryLoad{entry->profile.name, SlotProfileOf(entry->profile, *bytes), slot});
  accept();
}

void LibraryDialog::Rename() {
  const LibraryEntry* entry = Chosen();
  if (!entry) return;
  const QString old_name = FromUtf8(entry->profile.name);
  const std::optional<QString> typed = host_.dialogs().AskText(this, Tr(kAskNewName).arg(old_name), old_name);
  if (!typed || !NameAccepted(*typed)) return;
  const std::string new_name = typed->toStdString();
  // A name that leads back to the entry being renamed is let through, so confirming the old name
  // is not refused as taken. The check uses the library as listed: a Reload at this point would
  // invalidate entry.
  if (const LibraryEntry* taken = library_.Find(new_name); taken && taken != entry) {
    return host_.dialogs().Message(this, Tr(kNameTaken).arg(FromUtf8(taken->profile.name)));
  }
  const std::string& folder = host_.library_folder();
  errno = 0;
  // OldLeft is a partial success: the profile is stored under the new name while the old file
  // remains, so the message names that file. It reads entry->file, which must happen before the
  // Reload below.
  switch (RenameLibraryProfile(folder, *entry, new_name)) {
    case LibraryRename::Done:
      break;
    case LibraryRename::NotWritten:
      TellNotWritten();
      break;
    case LibraryRename::OldLeft:
      host_.dialogs().Message(this, Tr(kOldLeft).arg(*typed, FromUtf8(folder + "/" + entry->file), SystemReason()));
      break;
  }
  Reload(new_name);
}

void LibraryDialog::Remove() {
  const LibraryEntry* entry = Chosen();
  if (!entry) return;
  if (!host_.dialogs().Confirm(this, Tr(kRemoveConfirm).arg(FromUtf8(entry->profile.name)))) return;
  // Only for the message; the removal takes the folder and the file name separately.
  const std::string path = host_.library_folder() + "/" + entry->file;
  if (!RemoveLibraryFile(host_.library_folder(), entry->file)) {
    host_.dialogs().Message(this, Tr(kCannotRemove).arg(FromUtf8(path), SystemReason()));
  }
  // Also runs when the removal failed, and makes the first row current because no name is passed.
  Reload();
}

// A profile file, a library file or a whole backup; every profile it gives is added, a name
// taken with " (2)" after it, a profile the library has already (same name, same keys) skipped.
void LibraryDialog::Import() {
  const std::optional<QString> chosen =
      host_.dialogs().OpenFile(this, StartingFolder(host_), FileKind::LibraryProfile);
  if (!chosen || chosen->isEmpty()) return;
  // Remembered before the file is read, so the next file dialog starts there even if this import
  // fails.
  RememberFolder(host_, *chosen);
  std::string bytes;
  // The limit is the one for a whole backup, as such a file is accepted here as well as a single
  // profile.
  const ReadStatus read = ReadBoundedFile(FileSystemPath(*chosen), bytes, kBackupFileCap);
  if (read == ReadStatus::NotRegular || read == ReadStatus::TooLarge) {
    const std::string refusal = FileRefusal(TranslateConfigText, read, chosen->toStdString(), kBackupFileCap);
    return host_.dialogs().Message(this, FromUtf8(refusal));
  }
  if (read != ReadStatus::Ok) return host_.dialogs().Message(this, Tr(kCannotOpen).arg(*chosen));
  std::vector<LibraryProfile> profiles;
  std::string error;
  // If the file is rejected, none of its profiles is added.
  if (!LibraryProfilesOfFile(bytes, host_.language(), profiles, error, TranslateConfigText)) {
    return host_.dialogs().Message(this, Tr(kNotImported).arg(*chosen, FromUtf8(error)));
  }
  // The comparisons below are to run against the folder's present contents, not against the list
  // as it was when the dialog opened.
  Reload();
  const std::string& folder = host_.library_folder();
  QStringList added, had;
  std::string last;
  for (LibraryProfile& profile : profiles) {
    // Both name and keys must match to skip. The same name with other keys goes on and gets a free
    // name instead.
    if (const LibraryEntry* same = library_.Find(profile.name); same && same->profile.keys == profile.keys) {
      had << FromUtf8(profile.name);
      continue;
    }
    // A profile that brings its own date keeps it, together with its version.
    if (profile.saved.empty()) {  // a profile file or a backup's slot: saved into the library now
      profile.saved = BackupDateNow();
      profile.tool_version = KORVO_VERSION;
    }
    // Must follow the comparison above, which needs the name as the file gives it.
    profile.name = library_.FreeName(profile.name);
    errno = 0;
    // The folder is made only when there is something to add: a file whose profiles are all in the
    // library already does not create it.
    const std::optional<std::string> file =
        MakeLibraryFolder(folder) ? AddLibraryFile(folder, profile) : std::optional<std::string>();
    if (!file) {
      TellNotWritten();
      // Stops at the first failed write. Profiles written before it stay and are still reported
      // below.
      break;
    }
    added << FromUtf8(profile.name);
    last = profile.name;
    // Lets the later rounds see this profile. If a file holds two named "Tekken" with different
    // keys and the library has none, the first is added under that name, and the second then finds
    // it taken and becomes "Tekken (2)".
    library_.entries.push_back({*file, profile, {}});
  }
  QStringList told;
  if (!added.isEmpty()) told << Tr(kImported).arg(added.join('\n'));
  if (!had.isEmpty()) told << Tr(kHadAlready).arg(had.join('\n'));
  if (!told.isEmpty()) host_.dialogs().Message(this, told.join("\n\n"));
  // An empty name, when nothing was added, makes the first row current.
  Reload(last);
}

// The 109-byte profile file, or the library's JSON when the file's name ends in ".json".
void LibraryDialog::Export() {
  const LibraryEntry* entry = Chosen();
  if (!entry) return;
  // A copy, so the export does not depend on library_ staying unchanged while the file dialog is
  // open.
  const LibraryProfile profile = entry->profile;
  const QString offered = FromUtf8(LibraryFileStem(profile.name)) + ".bin";
  const std::optional<QString> chosen =
      host_.dialogs().SaveFile(this, StartingFolder(host_), offered, FileKind::LibraryProfile);
  if (!chosen || chosen->isEmpty()) return;
  RememberFolder(host_, *chosen);
  std::string bytes;
  // The name's ending alone decides the format, in either letter case: "a.JSON" gives JSON, and
  // "a.bin" or no ending gives the profile file.
  if (chosen->endsWith(".json", Qt::CaseInsensitive)) {
    bytes = WriteLibraryText(profile);
  } else {
    // Only this format stores the name as board bytes, so a name the board cannot hold stops the
    // export here but can still be exported as JSON.
    const std::optional<std::string> name = BoardName(profile.name);
    if (!name) return;
    // A temporary model that only produces the file's bytes; the host's model is not touched.
    Tavrel_Key_Data model;
    model.CurrentProfile() = SlotProfileOf(profile, *name);
    bytes = model.ProfileFileBytes(host_.language());
  }
  if (!ReplaceFileAtomically(FileSystemPath(*chosen), bytes)) {
    return host_.dialogs().Message(this, Tr(kCannotExport).arg(SystemReason()));
  }
  host_.dialogs().Message(this, Tr(kExported).arg(FromUtf8(profile.name), QDir::toNativeSeparators(*chosen)));
}

void RunLibraryDialog(ScreenHost& host) {
  // No pointer is kept: the dialog frees itself on closing, and this function returns as soon as
  // it is shown.
  auto* dialog = new LibraryDialog(host, host.dialog_owner());
  dialog->setWindowModality(Qt::WindowModal);
  dialog->show();
}

void NoteLibraryLoad(ScreenHost& host, const QString& name, int slot, bool written, const std::optional<QString>& kept) {
  QStringList note;
  if (written) note << Tr(kLoadedNote).arg(name, SlotTitle(slot));
  if (!written && !kept) note << Tr(kHeldNote).arg(SlotTitle(slot), name);
  if (kept) note << Tr(kKeptNote).arg(SlotTitle(slot), *kept);
  ShowMainScreenNote(host.dialog_owner(), note.join(' '));
}

// Told through the host's dialogs and not as a note on the main screen, which would fade by itself
// after a few seconds.
void TellSlotNotKept(ScreenHost& host, int slot, const QString& folder, const QString& why) {
  host.dialogs().Message(host.dialog_owner(), Tr(kNotKept).arg(SlotTitle(slot), folder, why));
}
