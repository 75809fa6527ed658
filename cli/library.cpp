// library: named profiles kept on the computer (config/profile_library.h), listed, shown, saved
// from a slot, loaded onto one, renamed, removed, imported and exported.
#include "cli/library.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iomanip>

#include "cli/describe.h"
#include "cli/messages.h"
#include "config/backup_file.h"
#include "config/codepage.h"
#include "config/file_io.h"
#include "config/message.h"
#include "config/names.h"
#include "device/profile_load.h"

#ifndef KORVO_VERSION
// Used when the build defines no version; the value is stored as tool_version in profiles saved or
// imported here.
#define KORVO_VERSION "0"
#endif

namespace {

// The parsed arguments of all the subcommands, in one object that AddLibrary shares among them.
// Fields are reused: `name` is NAME, and also OLD of rename; `json` serves both show and export.
// `file` is export's single target, while `files` holds import's list.
struct LibraryOptions {
  std::string name;
  std::string new_name;
  std::string slot;
  std::string file;
  std::vector<std::string> files;
  bool json = false;
  bool all = false;
  bool replace = false;
};

// For display only: the name has gone through TerminalText, so look up and store the plain name
// instead. The two quotation marks count toward the column width in RunList.
std::string Quoted(const std::string& utf8) {
  std::string quoted = "\"";
  quoted += TerminalText(utf8);
  quoted += '"';
  return quoted;
}

// The library folder, or nothing after saying that none is known.
std::optional<std::string> Folder(Cli& cli) {
  const std::string& folder = cli.context().library_folder;
  if (!folder.empty()) return folder;
  cli.Fail(CliResult::FileFailed,
           Say(cli.ui_language(),
               QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                 "the profile library has no folder: neither XDG_DATA_HOME nor HOME is set.")));
  return std::nullopt;
}

// The library as it is now; nothing after saying why it cannot be read.
std::optional<Library> Read(Cli& cli) {
  const std::optional<std::string> folder = Folder(cli);
  if (!folder) return std::nullopt;
  Library library = ReadLibrary(*folder, CliTranslate(cli.ui_language()));
  // This fault concerns the library as a whole and ends the command. A single bad file has its
  // fault in its own entry, and the rest of the library stays usable.
  if (!library.fault.empty()) {
    cli.Fail(CliResult::FileFailed, library.fault);
    return std::nullopt;
  }
  return library;
}

// The usable entry of that name; nothing after naming the nearest name the library holds.
const LibraryEntry* Find(Cli& cli, const Library& library, const std::string& name) {
  // The result points into `library`, so it must not be used after that object is gone.
  if (const LibraryEntry* entry = library.Find(name)) return entry;
  const std::string nearest = NearestName(name, library.Names());
  cli.Fail(CliResult::BadUsage,
           nearest.empty()
               ? Say(cli.ui_language(),
                     QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                       "the profile library has no profile named \"%1\"; \"korvo-tavrel-cli library\" "
                                       "lists it."),
                     {name})
               : Say(cli.ui_language(),
                     QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                       "the profile library has no profile named \"%1\"; did you mean \"%2\"?"),
                     {name, nearest}));
  return nullptr;
}

// The name's bytes in the reader's code page, as the board would hold them; nothing after the
// rename's sentence for a name the board cannot hold.
std::optional<std::string> BoardName(Cli& cli, const std::string& name) {
  const int language = cli.ui_language();
  // The code page follows the reader's language, so the same name can be accepted in one language
  // and refused in another.
  const NameBytes bytes = NameToBytes(name, language);
  if (!bytes.refused.empty()) {
    cli.Fail(CliResult::BadUsage,
             Say(language,
                 QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the name holds characters a board name cannot hold in code page %1: %2."),
                 {NarrowCodePageName(language), QuotedRefusals(bytes)}));
    return std::nullopt;
  }
  // The limit is on encoded bytes and not on characters, because some code pages use more than one
  // byte for a character. A name of exactly kNameBytes still passes.
  if (bytes.bytes.size() > static_cast<size_t>(kNameBytes)) {
    cli.Fail(CliResult::BadUsage, Say(language, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the name is %1 bytes, longer than %2."),
                                      {std::to_string(bytes.bytes.size()), std::to_string(kNameBytes)}));
    return std::nullopt;
  }
  return bytes.bytes;
}

// A name typed for a library profile: one the library can keep and the board can hold.
bool NameAccepted(Cli& cli, const std::string& name) {
  // The fault comes without its full stop, which is added here to make a sentence of it.
  const std::string fault = LibraryNameFault(name, CliTranslate(cli.ui_language()));
  if (!fault.empty()) {
    cli.Fail(CliResult::BadUsage, fault + ".");
    return false;
  }
  // Only the success of the conversion matters here; the bytes are dropped, and BoardName has
  // already reported a refusal.
  return BoardName(cli, name).has_value();
}

// A date set in the context takes precedence over the clock.
std::string Now(const Cli& cli) {
  return cli.context().backup_date.empty() ? BackupDateNow() : cli.context().backup_date;
}

// A slot as read as a library profile named as the window names it, saved now.
LibraryProfile FromSlot(const Cli& cli, int slot, const ProfileStatus& read) {
  // The name from this call is provisional: RunSave overwrites it with the typed one, and
  // LoadLibraryProfile passes it through FreeName.
  LibraryProfile profile = LibraryProfileOfSlot(slot, read, cli.ui_language());
  profile.saved = Now(cli);
  profile.tool_version = KORVO_VERSION;
  return profile;
}

// The profile as a slot holds it (name bytes in the reader's code page), when the board can hold it.
std::optional<ProfileStatus> ToSlot(Cli& cli, const LibraryProfile& profile) {
  // The name is checked again although the library already holds it: the profile may have been
  // saved under another language, whose code page could hold characters this one cannot.
  const std::optional<std::string> name = BoardName(cli, profile.name);
  if (!name) return std::nullopt;
  return SlotProfileOf(profile, *name);
}

// The message reads errno after the failed call, so nothing that could change errno belongs
// between the two. The same goes for the other file failures below.
bool MakeFolder(Cli& cli, const std::string& folder) {
  if (MakeLibraryFolder(folder)) return true;
  cli.Fail(CliResult::FileFailed,
           Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the profile library %1 cannot be created: %2."),
               {Bounded(folder), std::strerror(errno)}));
  return false;
}

// Adds the profile as a new file; its name on success, nothing after saying why not.
std::optional<std::string> Add(Cli& cli, const std::string& folder, const LibraryProfile& profile) {
  // The folder is created on demand, so reading or listing a library never needs to create one.
  if (!MakeFolder(cli, folder)) return std::nullopt;
  std::optional<std::string> file = AddLibraryFile(folder, profile);
  if (!file) {
    cli.Fail(CliResult::FileFailed,
             Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "cannot write to the profile library %1: %2."),
                 {Bounded(folder), std::strerror(errno)}));
  }
  return file;
}

// Compares keys alone. Both sides are put into otherwise default ProfileStatus objects because
// SameKeys takes those, so names, dates and versions play no part in the result.
bool SameProfileKeys(const LibraryProfile& a, const LibraryProfile& b) {
  ProfileStatus x, y;
  x.keys = a.keys;
  y.keys = b.keys;
  return SameKeys(x, y);
}

// --- list, show ------------------------------------------------------------------------------

// "2026-12-14T23:56:00Z" as "2026-12-14 23:56 UTC"; anything else as it is.
std::string SavedText(const std::string& saved) {
  // In the example, characters 0 to 9 are the date, 10 is the T, 11 to 15 are "23:56" and 19 is
  // the Z; the seconds are dropped.
  if (saved.size() == 20 && saved[10] == 'T' && saved[19] == 'Z') return saved.substr(0, 10) + " " + saved.substr(11, 5) + " UTC";
  return saved.empty() ? "-" : TerminalText(saved);
}

// Counts the bytes that start a UTF-8 character by skipping continuation bytes, whose top two bits
// are 10. "é" is the two bytes C3 A9 and counts as 1. Plain size() would push the table columns
// out of line for such names.
size_t Characters(const std::string& utf8) {
  return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

CliResult RunList(Cli& cli, const LibraryOptions&) {
  const std::optional<Library> library = Read(cli);
  if (!library) return CliResult::FileFailed;
  cli.out() << "Profile library: " << TerminalText(library->folder) << "\n";
  // Holds pointers into library->entries, which stays unchanged for the whole function. Unusable
  // entries are left out of the table and listed with their faults after it.
  std::vector<const LibraryEntry*> usable;
  for (const LibraryEntry& entry : library->entries) {
    if (entry.usable()) usable.push_back(&entry);
  }
  // An empty library is a normal state: the hint is printed and the command still ends with Done.
  if (usable.empty()) {
    cli.out() << "No profiles yet; \"korvo-tavrel-cli library save NAME SLOT\" keeps the profile a slot holds.\n";
  } else {
    // Starts at the length of the heading "NAME", which also keeps width - 2 below from wrapping
    // around as an unsigned value.
    size_t width = 4;
    for (const LibraryEntry* entry : usable) width = std::max(width, Characters(Quoted(entry->profile.name)));
    // Heading and rows both reach the second column after width + 4 characters. With "SF6 ranked"
    // in quotes, width is 12: the heading takes 6 + 10 = 16, and the row takes 2 + 12 + 2 = 16.
    cli.out() << "  NAME" << std::string(width - 2, ' ') << std::left << std::setw(22) << "TURBO KEYS" << "SAVED\n";
    for (const LibraryEntry* entry : usable) {
      const std::string name = Quoted(entry->profile.name);
      const std::string turbo = TurboKeyNames(entry->profile.keys);
      cli.out() << "  " << name << std::string(width + 2 - Characters(name), ' ') << std::setw(22)
                << (turbo.empty() ? "-" : turbo) << SavedText(entry->profile.saved) << "\n";
    }
    // std::left stays set on the stream, unlike setw, which lasts for one output; without this
    // line later output would still be left-aligned.
    cli.out() << std::right;
  }
  for (const LibraryEntry& entry : library->entries) {
    if (!entry.usable()) cli.out() << "  bad: " << TerminalText(entry.fault) << "\n";
  }
  if (library->cut) {
    cli.out() << "  only the first " << kLibraryFileCountCap << " files were read; the folder holds more.\n";
  }
  return CliResult::Done;
}

CliResult RunShow(Cli& cli, const LibraryOptions& options) {
  const std::optional<Library> library = Read(cli);
  if (!library) return CliResult::FileFailed;
  const LibraryEntry* entry = Find(cli, *library, options.name);
  if (!entry) return CliResult::BadUsage;
  // The JSON goes out alone, without the heading line, so that the output can be used as a file.
  if (options.json) {
    cli.out() << WriteLibraryText(entry->profile);
    return CliResult::Done;
  }
  cli.out() << Quoted(entry->profile.name) << "  saved " << SavedText(entry->profile.saved) << "  ("
            << TerminalText(entry->file) << ")\n";
  // PrintKeyTable takes a slot's status, so the keys are wrapped in one; the other fields keep
  // their defaults.
  ProfileStatus status;
  status.keys = entry->profile.keys;
  PrintKeyTable(cli.out(), status, options.all);
  return CliResult::Done;
}

// --- save, rename, remove -----------------------------------------------------------------------

CliResult RunSave(Cli& cli, const LibraryOptions& options) {
  // ParseSlots takes and returns lists. One argument goes in, and front() below relies on a
  // successful result holding at least one slot.
  const std::optional<std::vector<int>> slot = ParseSlots(cli, {options.slot});
  if (!slot) return CliResult::BadUsage;
  if (!NameAccepted(cli, options.name)) return CliResult::BadUsage;
  const std::optional<Library> library = Read(cli);
  if (!library) return CliResult::FileFailed;
  const LibraryEntry* existing = library->Find(options.name);
  // Checked before the board is opened, as are the slot and the name, so a refused command never
  // touches the board.
  if (existing && !options.replace) {
    return cli.Fail(CliResult::BadUsage,
                    Say(cli.ui_language(),
                        QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                          "the profile library already has a profile named \"%1\" (%2); choose another "
                                          "name, or add --replace to replace it."),
                        {existing->profile.name, existing->file}));
  }
  BoardProfiles read;
  if (!cli.OpenBoard() || !cli.ReadSlots(*slot, read)) return CliResult::BoardFailed;
  LibraryProfile profile = FromSlot(cli, slot->front(), read[slot->front()]);
  // The profile takes the name as typed, while a replaced profile keeps its old file name.
  profile.name = options.name;
  std::string file;
  // `existing` is set here only together with --replace. With that flag but no profile of the
  // name, the profile is added as usual.
  if (existing) {
    if (!ReplaceLibraryFile(library->folder, existing->file, profile)) {
      return cli.Fail(CliResult::FileFailed,
                      Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "cannot write to the profile library %1: %2."),
                          {Bounded(library->folder), std::strerror(errno)}));
    }
    file = existing->file;
  } else {
    const std::optional<std::string> added = Add(cli, library->folder, profile);
    if (!added) return CliResult::FileFailed;
    file = *added;
  }
  cli.out() << "Saved " << SlotName(slot->front()) << " as " << Quoted(profile.name) << " ("
            << TerminalText(library->folder + "/" + file) << ").\n";
  return CliResult::Done;
}

CliResult RunRename(Cli& cli, const LibraryOptions& options) {
  const std::optional<Library> library = Read(cli);
  if (!library) return CliResult::FileFailed;
  const LibraryEntry* entry = Find(cli, *library, options.name);
  if (!entry) return CliResult::BadUsage;
  if (!NameAccepted(cli, options.new_name)) return CliResult::BadUsage;
  // Finding the entry itself is no conflict: names are looked up with letter case aside, so
  // renaming "tekken" to "Tekken" finds the same entry and must be allowed.
  if (const LibraryEntry* taken = library->Find(options.new_name); taken && taken != entry) {
    return cli.Fail(CliResult::BadUsage,
                    Say(cli.ui_language(),
                        QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the profile library already has a profile named \"%1\" (%2)."),
                        {taken->profile.name, taken->file}));
  }
  const std::string& folder = library->folder;
  switch (RenameLibraryProfile(folder, *entry, options.new_name)) {
    case LibraryRename::Done:
      break;
    case LibraryRename::NotWritten:
      return cli.Fail(CliResult::FileFailed,
                      Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "cannot write to the profile library %1: %2."),
                          {Bounded(folder), std::strerror(errno)}));
    // The new file exists by now but the old one does too, so the library holds the profile twice.
    // That is reported as a failure, with the path the user has to deal with.
    case LibraryRename::OldLeft:
      return cli.Fail(CliResult::FileFailed,
                      Say(cli.ui_language(),
                          QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                            "the profile was saved as \"%1\", but its old file %2 could not be removed: %3."),
                          {options.new_name, folder + "/" + entry->file, std::strerror(errno)}));
  }
  cli.out() << "Renamed " << Quoted(entry->profile.name) << " to " << Quoted(options.new_name) << ".\n";
  return CliResult::Done;
}

CliResult RunRemove(Cli& cli, const LibraryOptions& options) {
  const std::optional<Library> library = Read(cli);
  if (!library) return CliResult::FileFailed;
  const LibraryEntry* entry = Find(cli, *library, options.name);
  if (!entry) return CliResult::BadUsage;
  // Only the file goes away. The entry in memory stays, which is why the message below can still
  // name it.
  if (!RemoveLibraryFile(library->folder, entry->file)) {
    return cli.Fail(CliResult::FileFailed,
                    Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "cannot remove %1: %2."),
                        {library->folder + "/" + entry->file, std::strerror(errno)}));
  }
  cli.out() << "Removed " << Quoted(entry->profile.name) << " (" << TerminalText(entry->file) << ").\n";
  return CliResult::Done;
}

// --- load ---------------------------------------------------------------------------------------

}  // namespace

// Shared by the load command and by the game switch, which calls it with the board already open.
// It checks the name, compares the slot with the profile, keeps the slot's present profile in the
// library if it is not there yet, and only then writes. It does not call CloseBoard itself;
// SwitchOnBoard does that after selecting the slot.
CliResult LoadLibraryProfile(Cli& cli, const std::string& name, int slot) {
  std::optional<Library> library = Read(cli);
  if (!library) return CliResult::FileFailed;
  const LibraryEntry* entry = Find(cli, *library, name);
  if (!entry) return CliResult::BadUsage;
  const std::optional<ProfileStatus> wanted = ToSlot(cli, entry->profile);
  if (!wanted) return CliResult::BadUsage;
  const std::string shown_name = Quoted(entry->profile.name);

  BoardProfiles read;
  if (!cli.OpenBoard() || !cli.ReadSlots({slot}, read)) return CliResult::BoardFailed;
  ProfileStatus current = read[slot];
  // With no differing page nothing is written and nothing needs keeping, so loading the same
  // profile again changes neither the board nor the library.
  if (PagesThatDiffer(slot, *wanted, current).empty()) {
    cli.out() << SlotName(slot) << " already holds " << shown_name << "; nothing was written.\n";
    return CliResult::Done;
  }
  // This must come before LoadOntoSlot, since the write replaces what the slot holds. Each failure
  // in this block returns first, leaving the slot as it was.
  if (!KeptInLibrary(*library, slot, current, cli.ui_language())) {
    LibraryProfile held = FromSlot(cli, slot, current);
    // The slot's own name may already belong to a library profile with other contents, so a free
    // one is taken.
    held.name = library->FreeName(held.name);
    if (!MakeFolder(cli, library->folder)) return CliResult::FileFailed;
    // Calls AddLibraryFile directly instead of Add, because the message here must also say that
    // the slot was not written.
    const std::optional<std::string> file = AddLibraryFile(library->folder, held);
    if (!file) {
      return cli.Fail(CliResult::FileFailed,
                      Say(cli.ui_language(),
                          QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                            "%1 holds a profile the library does not have, and it could not be kept in "
                                            "the profile library %2 (%3), so nothing was written."),
                          {SlotTitle(slot, cli.ui_language()), Bounded(library->folder), std::strerror(errno)}));
    }
    cli.out() << "Kept what " << SlotName(slot) << " held in the library as " << Quoted(held.name) << " ("
              << TerminalText(*file) << ").\n";
  }
  // LoadOntoSlot is handed `current` to work on, so the state before the write is copied first;
  // the failure report and the list of changes both need it.
  const ProfileStatus before = current;
  const SlotLoadResult loaded = LoadOntoSlot(cli.channel(), cli.clock(), slot, *wanted, current);
  // Tested before the outcome, so that a read-back mismatch gets its own sentence whatever outcome
  // came with it.
  if (loaded.read_back_differs) {
    return cli.Fail(CliResult::BoardFailed,
                    Say(cli.ui_language(),
                        QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the board took the change to %1 but reads back something else."),
                        {SlotTitle(slot, cli.ui_language())}));
  }
  if (loaded.outcome != Outcome::Answered) return cli.WriteFailure(loaded.outcome, slot, before);
  cli.out() << "Loaded " << shown_name << " into " << SlotName(slot) << " (" << loaded.pages_written
            << (loaded.pages_written == 1 ? " page" : " pages") << " written).\n";
  // Lists the changes by comparing the copy taken before the write with `current` after it.
  for (const std::string& line : Changes(before, current, cli.ui_language(), SpeedChanges::PerKey)) {
    cli.out() << SlotName(slot) << ": " << line << "\n";
  }
  return CliResult::Done;
}

namespace {

CliResult RunLoad(Cli& cli, const LibraryOptions& options) {
  const std::optional<std::vector<int>> slot = ParseSlots(cli, {options.slot});
  if (!slot) return CliResult::BadUsage;
  // The slot is parsed in this wrapper because the game switch already has a slot number when it
  // calls LoadLibraryProfile.
  return LoadLibraryProfile(cli, options.name, slot->front());
}

// --- import, export -----------------------------------------------------------------------------

// The profiles a file gives, checked whole; false after saying why it gives none.
bool ProfilesOf(Cli& cli, const std::string& path, std::vector<LibraryProfile>& profiles) {
  // RunImport passes one vector through all its files, so it relies on each call adding to
  // `profiles` and keeping what is there.
  std::string bytes;
  if (ReadInputFile(cli, path, kBackupFileCap, bytes) != CliResult::Done) return false;
  const int language = cli.ui_language();
  const std::string shown = path == "-" ? cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "standard input")) : path;
  // Returns false so that a caller can report and leave in one statement.
  const auto refuse = [&](const std::string& why) {
    cli.Fail(CliResult::FileRejected,
             Say(language, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "%1 is not imported: %2."), {shown, why}));
    return false;
  };
  std::string error;
  if (!LibraryProfilesOfFile(bytes, language, profiles, error, CliTranslate(language))) return refuse(error);
  return true;
}

CliResult RunImport(Cli& cli, const LibraryOptions& options) {
  // Not const, unlike in the other commands: imported profiles are added to this copy as the loop
  // goes on.
  std::optional<Library> library = Read(cli);
  if (!library) return CliResult::FileFailed;
  std::vector<LibraryProfile> profiles;
  for (const std::string& path : options.files) {  // every file is checked before any is added
    if (!ProfilesOf(cli, path, profiles)) return CliResult::FileRejected;
  }
  for (LibraryProfile& profile : profiles) {
    if (profile.saved.empty()) {  // a profile file or a backup's slot: saved into the library now
      profile.saved = Now(cli);
      profile.tool_version = KORVO_VERSION;
    }
    // Skipped only when both name and keys match. The same name with other keys is imported under
    // a free name, such as "Tekken (2)" for a second "Tekken", and the same keys under a new name
    // are imported as a separate profile.
    if (const LibraryEntry* same = library->Find(profile.name); same && SameProfileKeys(same->profile, profile)) {
      cli.out() << Quoted(profile.name) << " is in the library already (" << TerminalText(same->file) << ").\n";
      continue;
    }
    profile.name = library->FreeName(profile.name);
    const std::optional<std::string> file = Add(cli, library->folder, profile);
    // A write failure ends the import midway; the profiles added before it stay in the library.
    if (!file) return CliResult::FileFailed;
    cli.out() << "Imported " << Quoted(profile.name) << " (" << TerminalText(*file) << ").\n";
    // Keeps the copy in memory in step with the folder, so later profiles of this run are checked
    // against it. When two files both bring "Street", the second is skipped if its keys are the
    // same, and otherwise gets a free name.
    library->entries.push_back({*file, profile, {}});
  }
  return CliResult::Done;
}

CliResult RunExport(Cli& cli, const LibraryOptions& options) {
  const std::optional<Library> library = Read(cli);
  if (!library) return CliResult::FileFailed;
  const LibraryEntry* entry = Find(cli, *library, options.name);
  if (!entry) return CliResult::BadUsage;
  std::string bytes;
  // JSON keeps the library's own name, so it needs no board encoding. The profile file holds the
  // name in the code page, and so a name the board cannot hold is refused only on that path.
  if (options.json) {
    bytes = WriteLibraryText(entry->profile);
  } else {
    const std::optional<ProfileStatus> status = ToSlot(cli, entry->profile);
    if (!status) return CliResult::BadUsage;
    // A model used purely as a converter: the profile is set as its current one and read back as
    // file bytes, with no board involved.
    Tavrel_Key_Data model;
    model.CurrentProfile() = *status;
    bytes = model.ProfileFileBytes(cli.ui_language());
  }
  // Standard output is the file here, so the bytes go out as they are and no confirmation is added
  // to them.
  if (options.file == "-") {
    cli.out() << bytes;
    return CliResult::Done;
  }
  // A file already at that path is replaced without asking.
  if (!ReplaceFileAtomically(options.file, bytes)) {
    return cli.Fail(CliResult::FileFailed, Say(cli.ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "cannot write %1: %2."),
                                               {options.file, std::strerror(errno)}));
  }
  cli.out() << "Exported " << Quoted(entry->profile.name) << " to " << TerminalText(options.file) << ".\n";
  return CliResult::Done;
}

using Run = CliResult (*)(Cli&, const LibraryOptions&);

// One subcommand of "library": its name, summary, arguments and examples.
CLI::App* Command(CLI::App* library, Cli& cli, const std::shared_ptr<LibraryOptions>& options, const char* name,
                  const char* summary, Run run, const char* examples) {
  CLI::App* command = library->add_subcommand(name, cli.Text(summary));
  command->footer(examples);
  // Works in two stages: parsing only stores the action, and the command runs when cli.action is
  // called later. The options are captured as a shared pointer because they must outlive
  // AddLibrary; `cli` is captured by reference and must outlive the stored action.
  command->callback([&cli, options, run] { cli.action = [&cli, options, run] { return run(cli, *options); }; });
  return command;
}

}  // namespace

// Registers "library" and its subcommands. The option fields are bound by reference and filled
// while the command line is parsed, and the chosen subcommand's callback then sets cli.action. A
// bare "library" sets the list action instead.
void AddLibrary(CLI::App& app, Cli& cli) {
  auto options = std::make_shared<LibraryOptions>();
  CLI::App* library = app.add_subcommand(
      "library", cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                            "keep named profiles on the computer and put them on the board (list when "
                                            "no command is given)")));
  // At most one subcommand is accepted, which is what lets them all share one options object.
  library->require_subcommand(0, 1);
  library->footer(
      "The library keeps one file per profile in $XDG_DATA_HOME/korvo-arcade/profiles\n"
      "(~/.local/share/korvo-arcade/profiles by default). A load writes only what differs; a profile\n"
      "the slot holds that the library does not have is kept in the library first.\n"
      "\n"
      "Examples:\n"
      "  korvo-tavrel-cli library\n"
      "  korvo-tavrel-cli library save \"SF6 ranked\" og/1\n"
      "  korvo-tavrel-cli library load \"SF6 ranked\" og/2\n"
      "  korvo-tavrel-cli library import backup.json");
  // CLI11 runs this callback for the parent even when a subcommand was given, so the test is
  // needed to keep the list action from replacing the subcommand's.
  library->callback([&cli, library, options] {
    if (library->get_subcommands().empty()) cli.action = [&cli, options] { return RunList(cli, *options); };
  });
  // Registers the required NAME argument; the help text is translated here, so callers pass it
  // untranslated.
  const auto name = [&cli](CLI::App* command, std::string& value, const char* help) {
    command->add_option("NAME", value, cli.Text(help))->required();
  };
  const auto slot = [&cli](CLI::App* command, std::string& value) {
    command->add_option("SLOT", value, cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the slot")))->required();
  };
  // QT_TRANSLATE_NOOP only marks the text for translation; cli.Text looks it up at each use.
  const char* profile_name = QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the library profile's name (letter case aside)");

  Command(library, cli, options, "list",
          QT_TRANSLATE_NOOP("korvo-tavrel-cli", "list the library: name, turbo keys, when saved, and any bad file"),
          RunList, "Examples:\n  korvo-tavrel-cli library list");

  CLI::App* show = Command(library, cli, options, "show",
                           QT_TRANSLATE_NOOP("korvo-tavrel-cli", "show a library profile as show shows a slot"), RunShow,
                           "Examples:\n  korvo-tavrel-cli library show \"SF6 ranked\"\n"
                           "  korvo-tavrel-cli library show \"SF6 ranked\" --json");
  name(show, options->name, profile_name);
  show->add_flag("--json", options->json,
                 cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "print the library file's JSON on standard output")));
  // Has no effect together with --json, because RunShow returns before it prints the key table.
  show->add_flag("--all", options->all,
                 cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                            "also list the keys no screen shows (KEY0, KEY3, KEY16..KEY23)")));

  CLI::App* save = Command(library, cli, options, "save",
                           QT_TRANSLATE_NOOP("korvo-tavrel-cli", "save the profile a slot holds into the library"),
                           RunSave, "Examples:\n  korvo-tavrel-cli library save \"SF6 ranked\" og/1\n"
                                    "  korvo-tavrel-cli library save Tekken 360/2 --replace");
  name(save, options->name, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the name to keep it under"));
  slot(save, options->slot);
  // Without this flag RunSave refuses a name that is taken.
  save->add_flag("--replace", options->replace,
                 cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "replace a library profile of that name")));

  CLI::App* load = Command(library, cli, options, "load",
                           QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                             "put a library profile onto a slot, writing only what differs"),
                           RunLoad, "Examples:\n  korvo-tavrel-cli library load \"SF6 ranked\" og/1");
  name(load, options->name, profile_name);
  slot(load, options->slot);

  CLI::App* rename = Command(library, cli, options, "rename",
                             QT_TRANSLATE_NOOP("korvo-tavrel-cli", "rename a library profile"), RunRename,
                             "Examples:\n  korvo-tavrel-cli library rename Tekken \"Tekken 8\"");
  // The old name goes into the same field as NAME elsewhere, so RunRename looks it up the way the
  // other commands do.
  rename->add_option("OLD", options->name, cli.Text(profile_name))->required();
  rename->add_option("NEW", options->new_name, cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the new name")))->required();

  // The command asks for no confirmation; the file is removed as soon as the name is found.
  CLI::App* remove = Command(library, cli, options, "remove",
                             QT_TRANSLATE_NOOP("korvo-tavrel-cli", "remove a profile from the library"), RunRemove,
                             "Examples:\n  korvo-tavrel-cli library remove \"Tekken 8\"");
  name(remove, options->name, profile_name);

  CLI::App* import = Command(
      library, cli, options, "import",
      QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                        "add profile files (109 bytes), library files or whole backups (twelve profiles) to the library"),
      RunImport,
      "A name the library has already gets \" (2)\" after it; a profile it holds already is skipped.\n"
      "\n"
      "Examples:\n  korvo-tavrel-cli library import street.bin friend.json\n"
      "  korvo-tavrel-cli library import board.json");
  import->add_option("FILE", options->files, cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the files; - for standard input")))
      ->required();

  // Named `exporter` because export is a C++ keyword.
  CLI::App* exporter = Command(
      library, cli, options, "export",
      QT_TRANSLATE_NOOP("korvo-tavrel-cli", "write a library profile as a 109-byte profile file, or JSON with --json"),
      RunExport,
      "Examples:\n  korvo-tavrel-cli library export \"SF6 ranked\" sf6.bin\n"
      "  korvo-tavrel-cli library export \"SF6 ranked\" sf6.json --json");
  name(exporter, options->name, profile_name);
  exporter->add_option("FILE", options->file, cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the file; - for standard output")))
      ->required();
  // The format depends on this flag alone and not on the file's extension: "sf6.json" without
  // --json still receives the 109-byte form.
  exporter->add_flag("--json", options->json,
                     cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "write the library file's JSON, to share with another computer")));
}
