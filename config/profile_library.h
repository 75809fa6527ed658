// The profile library: named profiles kept on the computer, one JSON file each, to put on the
// board per game. A file holds one profile in the shape of a backup's slot:
//
//   { "format": "korvo-arcade-profile", "version": 1, "tool": "1.0.0", "saved": "2026-12-14T23:56:00Z",
//     "name": "SF6 ranked",
//     "keys": [ { "key": "KEY0", "function": "KEY0", "turbo": false, "speed": 20 }, ...24 ] }
//
// The name is kept as it was typed (UTF-8); it becomes bytes of the reader's code page only when
// it goes onto the board. The keys hold the board's own values.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "config/message.h"
#include "key_data.h"

inline constexpr const char* kLibraryFormat = "korvo-arcade-profile";
inline constexpr int kLibraryVersion = 1;
inline constexpr char kLibraryFileExtension[] = ".json";
// A library file is about 2.5 KB; a backup (which import also reads) about 20 KB.
inline constexpr size_t kLibraryFileCap = 64 * 1024;
// The most files a library folder is read for; far above any real library.
inline constexpr size_t kLibraryFileCountCap = 5000;
// No code page puts more than one character in a byte, so no longer name fits the board.
inline constexpr size_t kLibraryNameCharacters = kNameBytes;

struct LibraryProfile {
  std::string name;   // UTF-8, as typed
  std::string saved;  // ISO 8601, UTC
  std::string tool_version;
  std::array<KeySetting, kKeyCount> keys{};
};

// $XDG_DATA_HOME/korvo-arcade/profiles when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/korvo-arcade/profiles; empty when neither is known.
std::string ProfileLibraryFolder();

// The file's text.
std::string WriteLibraryText(const LibraryProfile& profile);
// Parses and checks the whole text (at most kLibraryFileCap bytes). On failure `error` says in the
// reader's language what is wrong, and `profile` is left alone.
bool ReadLibraryText(const std::string& text, LibraryProfile& profile, std::string& error,
                     const Translate& translate = Untranslated);
// The "format" member of the text's JSON object ("korvo-arcade-profile", "korvo-arcade-backup");
// empty when the text is no JSON object or has none.
std::string JsonFormatOf(const std::string& text);

// Why a typed name cannot name a profile (empty, only spaces, more than 32 characters, broken
// UTF-8), in the reader's language; empty when it can.
std::string LibraryNameFault(const std::string& name, const Translate& translate = Untranslated);

// A file name for the profile name: lower-case ASCII letters, digits, '-' and '_' and other
// letters kept, everything else (spaces, '/', '.', control and direction characters) as '-';
// never empty, never hidden, never a path; ends in ".json".
std::string LibraryFileStem(const std::string& name);

// One file of the folder: a usable profile, or a bad file and one sentence of why.
struct LibraryEntry {
  std::string file;  // the file's name in the folder
  LibraryProfile profile;
  std::string fault;  // empty when the profile is usable
  bool usable() const { return fault.empty(); }
};

struct Library {
  std::string folder;
  std::vector<LibraryEntry> entries;  // by file name
  std::string fault;  // the folder could not be read (a missing folder is an empty library)
  bool cut = false;   // more than kLibraryFileCountCap files: only that many were read

  // The usable entry of that name (letter case aside); nothing when there is none.
  const LibraryEntry* Find(const std::string& name) const;
  // The names of the usable entries.
  std::vector<std::string> Names() const;
  // The name itself when no usable entry has it, else the name with the first free " (2)",
  // " (3)", … after it.
  std::string FreeName(const std::string& name) const;
};

// Reads every "*.json" file of the folder with the bounded reader (regular files only, at most
// kLibraryFileCap bytes each, at most kLibraryFileCountCap files). A file that is not a regular
// file, too large, not JSON, not a library file, of a newer version, or that gives a name an
// earlier file (by file name) gives, is an entry with its fault; the others stay usable.
Library ReadLibrary(const std::string& folder, const Translate& translate = Untranslated);

// Creates the folder and its missing parents (0700, as the XDG base directories want); false
// with errno set when it cannot.
bool MakeLibraryFolder(const std::string& folder);

// Writes the profile as a new file of the folder: its stem, or the stem with "-2", "-3", … when
// that file exists; written whole to a temporary file first and then linked into place, so a
// reader or a second writer never sees a part of it. The file name on success; nothing with
// errno set on failure.
std::optional<std::string> AddLibraryFile(const std::string& folder, const LibraryProfile& profile);
// Replaces an existing file of the folder whole (temporary file, then rename).
bool ReplaceLibraryFile(const std::string& folder, const std::string& file, const LibraryProfile& profile);
// Removes a file of the folder; false with errno set when it cannot.
bool RemoveLibraryFile(const std::string& folder, const std::string& file);

// The keys whose turbo counts (TurboCounts, config/key_data.h), by name, joined by ", "; empty
// when none has. Keys no screen shows are named too.
std::string TurboKeyNames(const std::array<KeySetting, kKeyCount>& keys);

// A slot's profile as read (no name: the slot's default name, "Config 2") as a library profile
// named as the window names it; `saved` and `tool_version` are left to the caller.
LibraryProfile LibraryProfileOfSlot(int slot, const ProfileStatus& read, int ui_language);

// The library profile as a slot would hold it, its name as the board's bytes (`name_bytes`, in
// the reader's code page).
ProfileStatus SlotProfileOf(const LibraryProfile& profile, const std::string& name_bytes);

// The profiles an imported file gives, checked whole: a 109-byte profile file (one), a library
// file (one) or a whole backup (twelve, named after its slots' names). False with `error` (a
// fragment in the reader's language, "it is not a whole profile file") when it gives none.
bool LibraryProfilesOfFile(const std::string& bytes, int ui_language, std::vector<LibraryProfile>& profiles,
                           std::string& error, const Translate& translate = Untranslated);

// What a rename did: the new name's file written and the old one gone; the new file not written
// (errno set, nothing changed); or the new file written and the old one left (errno set: the
// profile is there twice, never lost).
enum class LibraryRename { Done, NotWritten, OldLeft };
// Renames the entry's profile: the file is rewritten in place when its name stays, else the new
// file is written first and the old one removed after.
LibraryRename RenameLibraryProfile(const std::string& folder, const LibraryEntry& entry, const std::string& new_name);
