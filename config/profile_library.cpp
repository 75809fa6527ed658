/*
 * Keeps profiles as JSON files in one folder, and turns other profile files and board slots into
 * the same form. Reading lists the folder, decodes each file into an entry and keeps a refused
 * file with the reason for it, so that one bad file does not hide the rest. Writing derives the
 * file name from the profile name, but the name inside the file is the one that lookups compare.
 * The folder has to exist before a file is added. Failures to make the folder or add a file leave
 * their cause in errno, to be read before another call changes it.
 */
#include "config/profile_library.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "config/backup_file.h"
#include "config/codepage.h"
#include "config/file_io.h"
#include "config/names.h"

namespace {

// The code points of UTF-8 text; nothing when it is not UTF-8.
std::optional<std::vector<char32_t>> CodePoints(const std::string& text) {
  std::vector<char32_t> points;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The leading bits of the first byte give the length. A continuation byte in this place, or
    // 0xF8 and above, gives 0 and refuses the whole text.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return std::nullopt;
    // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and
    // 4. For C3 A9 that is 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      point = (point << 6) | (next & 0x3F);
    }
    // Indexed by length: the smallest point that needs so many bytes. C0 AF would decode to 0x2F,
    // below 0x80, and is refused, so each accepted character has exactly one spelling.
    // LibraryFileStem relies on this when it works out byte lengths from the points.
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kShortest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
    points.push_back(point);
    i += static_cast<size_t>(length);
  }
  return points;
}

// Code points that have no place in a file name: C1 controls, and invisible marks that change
// how the rest of a name reads (zero-width and direction marks, the byte order mark).
struct PointRange {
  char32_t first, last;
};
constexpr PointRange kHiddenPoints[] = {
    {0x80, 0x9F}, {0xA0, 0xA0}, {0xAD, 0xAD}, {0x200B, 0x200F}, {0x2028, 0x202E}, {0x2060, 0x206F}, {0xFEFF, 0xFEFF},
};

bool Hidden(char32_t point) {
  return std::any_of(std::begin(kHiddenPoints), std::end(kHiddenPoints),
                     [point](const PointRange& r) { return point >= r.first && point <= r.last; });
}

// The characters of UTF-8 text: its bytes that do not continue a character.
size_t Characters(const std::string& utf8) {
  return static_cast<size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Pops continuation bytes until the lead byte is gone too, so "é" (C3 A9) loses both bytes at once
// and no half character stays.
void DropLastCharacter(std::string& utf8) {
  while (!utf8.empty()) {
    const auto byte = static_cast<unsigned char>(utf8.back());
    utf8.pop_back();
    if ((byte & 0xC0) != 0x80) return;  // a lead byte or an ASCII character ends it
  }
}

// The text with ASCII letters in lower case: names that SameText finds equal fold to one text.
std::string FoldedCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The longest stem kept, in bytes: room for a suffix and the extension in any file system.
constexpr size_t kStemBytes = 64;

std::string JoinPath(const std::string& folder, const std::string& file) { return folder + "/" + file; }

std::string AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // A relative path counts as unset, so the library's place does not depend on the working
  // directory.
  if (value == nullptr || value[0] != '/') return {};
  return value;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The "*.json" files of an open folder, not hidden, at most kLibraryFileCountCap; `cut` when
// there were more.
std::vector<std::string> LibraryFiles(DIR* dir, bool& cut) {
  std::vector<std::string> files;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.front() == '.' || !EndsWith(name, kLibraryFileExtension)) continue;
    // Tested before the file is added, so cut is set only when one more matching file turns up,
    // not when the folder holds exactly the cap. Which files remain then depends on the order
    // readdir gives them, since sorting comes later.
    if (files.size() == kLibraryFileCountCap) {
      cut = true;
      break;
    }
    files.push_back(name);
  }
  // A fixed order also settles which of two files with the same name wins in ReadLibrary.
  std::sort(files.begin(), files.end());
  return files;
}

LibraryEntry ReadEntry(const std::string& folder, const std::string& file, const Translate& translate) {
  LibraryEntry entry;
  entry.file = file;
  std::string bytes;
  const ReadStatus status = ReadBoundedFile(JoinPath(folder, file), bytes, kLibraryFileCap);
  if (status != ReadStatus::Ok) {
    entry.fault = FileRefusal(translate, status, file, kLibraryFileCap);
  } else if (std::string error; !ReadLibraryText(bytes, entry.profile, error, translate)) {
    entry.fault = Say(translate, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "%1 is not used: %2."), {file, error});
  }
  return entry;
}

}  // namespace

std::string ProfileLibraryFolder() {
  const std::string data = AbsoluteFromEnvironment("XDG_DATA_HOME");
  if (!data.empty()) return data + "/korvo-arcade/profiles";
  const std::string home = AbsoluteFromEnvironment("HOME");
  if (!home.empty()) return home + "/.local/share/korvo-arcade/profiles";
  return {};
}

std::string WriteLibraryText(const LibraryProfile& profile) {
  ProfileJson root;
  root["format"] = kLibraryFormat;
  root["version"] = kLibraryVersion;
  root["tool"] = profile.tool_version;
  root["saved"] = profile.saved;
  root["name"] = profile.name;
  root["keys"] = KeysJson(profile.keys);
  return PrettyText(root);
}

std::string JsonFormatOf(const std::string& text) {
  // The false turns exceptions off: broken JSON gives a discarded value, which is no object, and
  // so an empty format.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_object()) return {};
  const auto format = root.find("format");
  return format != root.end() && format->is_string() ? format->get<std::string>() : std::string();
}

bool ReadLibraryText(const std::string& text, LibraryProfile& profile, std::string& error, const Translate& translate) {
  if (text.size() > kLibraryFileCap) {
    error = Say(translate, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the file is larger than %1"), {CapText(kLibraryFileCap)});
    return false;
  }
  nlohmann::json root;
  if (!ParseJsonStrictly(text, translate, root, error)) return false;
  // Gives null both for a missing member and for a root that is no object, so a file holding just
  // an array is refused by the format check below. The pointers reach into root and last as long
  // as it does.
  const auto member = [&root](const char* name) {
    const auto it = root.is_object() ? root.find(name) : root.end();
    return it == root.end() ? nullptr : &*it;
  };
  const nlohmann::json* format = member("format");
  if (format == nullptr || !format->is_string() || *format != kLibraryFormat) {
    error = Say(translate, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the file is not a library profile: \"format\" is not \"%1\""),
                {kLibraryFormat});
    return false;
  }
  const nlohmann::json* version = member("version");
  if (version == nullptr || !version->is_number_integer()) {
    error = Say(translate, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "\"%1\" is not a whole number"), {"version"});
    return false;
  }
  // The parser keeps non-negative whole numbers as unsigned. Read as signed, 18446744073709551615
  // would turn into -1 and be reported as a version that does not exist instead of a newer one.
  // Past this check the value fits int64_t, which the next test needs.
  if (version->is_number_unsigned() ? version->get<uint64_t>() > kLibraryVersion : version->get<int64_t>() > kLibraryVersion) {
    error = Say(translate, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the file has version %1, newer than this tool reads (%2)"),
                {version->dump(), std::to_string(kLibraryVersion)});
    return false;
  }
  if (version->get<int64_t>() < 1) {
    error = Say(translate, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the file has version %1, which does not exist"),
                {version->dump()});
    return false;
  }
  const nlohmann::json* name = member("name");
  if (name == nullptr || !name->is_string()) {
    error = Say(translate, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "\"%1\" is not text"), {"name"});
    return false;
  }
  if (std::string fault = LibraryNameFault(name->get<std::string>(), translate); !fault.empty()) {
    error = std::move(fault);
    return false;
  }
  // Everything is gathered in a local profile and moved out at the end, so a refusal leaves the
  // caller's profile as it was.
  LibraryProfile read;
  if (!ReadKeysJson(root, translate, read.keys, error)) return false;
  read.name = name->get<std::string>();
  // The saved time and the tool are optional: when absent or not text they stay unset, and the
  // file is still accepted.
  if (const nlohmann::json* saved = member("saved"); saved != nullptr && saved->is_string()) read.saved = *saved;
  if (const nlohmann::json* tool = member("tool"); tool != nullptr && tool->is_string()) read.tool_version = *tool;
  profile = std::move(read);
  return true;
}

std::string LibraryNameFault(const std::string& name, const Translate& translate) {
  const std::optional<std::vector<char32_t>> points = CodePoints(name);
  if (!points) return Say(translate, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the name is not UTF-8 text"));
  // Has to come before the test for spaces, because all_of is true for an empty range and would
  // report an empty name as one of spaces only.
  if (points->empty()) return Say(translate, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the name is empty"));
  if (std::all_of(points->begin(), points->end(), [](char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; })) {
    return Say(translate, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the name is only spaces"));
  }
  // Counts code points, not bytes, so "é" takes one place of the limit although it is two bytes
  // long.
  if (points->size() > kLibraryNameCharacters) {
    return Say(translate,
               QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the name is %1 characters long; a board name holds at most %2"),
               {std::to_string(points->size()), std::to_string(kLibraryNameCharacters)});
  }
  return {};
}

// Makes a file name out of a profile name: ASCII letters go to lower case, other signs become
// single dashes, and visible characters beyond ASCII are copied. "My Race (2)" gives "my-race-2".
// Different names can share a stem, which AddLibraryFile settles with a number.
std::string LibraryFileStem(const std::string& name) {
  std::string stem;
  const std::vector<char32_t> points = CodePoints(name).value_or(std::vector<char32_t>{});
  size_t at = 0;  // byte offset of the point in `name`
  for (const char32_t point : points) {
    const size_t length = point < 0x80 ? 1 : point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
    const auto ascii = static_cast<unsigned char>(point);
    std::string piece;
    if (point < 0x80) {
      const bool letter_or_digit = (ascii >= 'a' && ascii <= 'z') || (ascii >= '0' && ascii <= '9');
      const auto lower = static_cast<char>(ascii >= 'A' && ascii <= 'Z' ? ascii - 'A' + 'a' : ascii);
      // The comparison with lower is what lets capitals through. The remaining ASCII, '/' and '.'
      // included, becomes a dash, so a stem can neither name another folder nor start with a dot
      // and be skipped as hidden by LibraryFiles.
      piece = letter_or_digit || lower != static_cast<char>(ascii) || ascii == '_' ? std::string(1, lower) : "-";
    } else {
      piece = Hidden(point) ? "-" : name.substr(at, length);
    }
    at += length;
    // Drops a dash at the start or after another dash, so a run of signs leaves one.
    if (piece == "-" && (stem.empty() || stem.back() == '-')) continue;
    // A character is taken whole or not at all, so the byte limit does not split a UTF-8
    // character.
    if (stem.size() + piece.size() > kStemBytes) break;
    stem += piece;
  }
  while (!stem.empty() && stem.back() == '-') stem.pop_back();
  // Reached with nothing left for a name such as "!!!", and for text that is not UTF-8, which
  // gives no points at all.
  return stem.empty() ? "profile" : stem;
}

// An exact match wins wherever it stands; otherwise the first entry that differs only in ASCII
// case is taken. The result points into entries and must not be used after they change.
const LibraryEntry* Library::Find(const std::string& name) const {
  const LibraryEntry* folded = nullptr;
  for (const LibraryEntry& entry : entries) {
    if (!entry.usable()) continue;
    if (entry.profile.name == name) return &entry;
    if (folded == nullptr && SameText(entry.profile.name, name)) folded = &entry;
  }
  return folded;
}

std::vector<std::string> Library::Names() const {
  std::vector<std::string> names;
  for (const LibraryEntry& entry : entries) {
    if (entry.usable()) names.push_back(entry.profile.name);
  }
  return names;
}

std::string Library::FreeName(const std::string& name) const {
  if (Find(name) == nullptr) return name;
  // If "Race" is taken this tries "Race (2)", then "Race (3)". Each number gives another suffix
  // and the entries are finite, so a free name is reached. Find ignores ASCII case, so "race"
  // makes "Race" taken as well.
  for (int n = 2;; ++n) {
    std::string suffix = " (";
    suffix.append(std::to_string(n)).append(")");
    // The name is cut by whole characters so that name and suffix still fit a board name.
    std::string candidate = name;
    while (!candidate.empty() && Characters(candidate) + Characters(suffix) > kLibraryNameCharacters) {
      DropLastCharacter(candidate);
    }
    candidate += suffix;
    if (Find(candidate) == nullptr) return candidate;
  }
}

Library ReadLibrary(const std::string& folder, const Translate& translate) {
  Library library;
  library.folder = folder;
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) {
    // A folder that does not exist is simply a library without profiles, so it is returned empty
    // and without a fault; other errors are told.
    if (errno != ENOENT) {
      library.fault = Say(translate, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the profile library %1 cannot be read: %2."),
                          {folder, std::strerror(errno)});
    }
    return library;
  }
  std::unordered_map<std::string, std::string> given;  // each name given so far (folded as SameText does) -> its file
  for (const std::string& file : LibraryFiles(dir.get(), library.cut)) {
    LibraryEntry entry = ReadEntry(folder, file, translate);
    if (entry.usable()) {
      // emplace leaves an existing name alone and hands back its file. So the first file in sorted
      // order keeps the name, and later ones become entries with a fault that names it. Files
      // refused earlier do not reach this point and cannot claim a name.
      const auto [earlier, first] = given.emplace(FoldedCase(entry.profile.name), file);
      if (!first) {
        entry.fault = Say(translate,
                          QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                            "%1 is not used: it gives the name \"%2\", which %3 gives already; rename "
                                            "or remove one of them."),
                          {file, entry.profile.name, earlier->second});
      }
    }
    library.entries.push_back(std::move(entry));
  }
  return library;
}

bool MakeLibraryFolder(const std::string& folder) {
  if (folder.empty()) {
    errno = ENOENT;
    return false;
  }
  // Makes each parent in turn: "/a/b" gives "/a", then "/a/b" once no slash is left. The search
  // starts at 1 to pass over the root's own slash.
  for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    // A part that exists already is no failure and keeps its mode; new ones are open to their
    // owner only. EEXIST also comes back for a plain file, hence the check of the last part after
    // the loop.
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return false;
  if (!S_ISDIR(info.st_mode)) {
    errno = ENOTDIR;
    return false;
  }
  return true;
}

// Returns the file name without its folder. A second profile with the stem "race" becomes
// "race-2.json", so an existing file is passed over. On failure errno tells why.
std::optional<std::string> AddLibraryFile(const std::string& folder, const LibraryProfile& profile) {
  const std::string stem = LibraryFileStem(profile.name);
  const std::string text = WriteLibraryText(profile);
  // One try more than the cap: a folder with kLibraryFileCountCap files cannot hold all of these
  // names, so one of them is free.
  for (int n = 1; n <= static_cast<int>(kLibraryFileCountCap) + 1; ++n) {
    std::string file = stem;
    if (n > 1) file.append("-").append(std::to_string(n));  // appended: GCC 12's -Wrestrict misreads "-" + text
    file += kLibraryFileExtension;
    if (::access(JoinPath(folder, file).c_str(), F_OK) == 0) continue;  // taken: no need to write to learn it
    if (CreateFileAtomically(JoinPath(folder, file), text)) return file;
    // The name may have been taken between the access check and the creation; then the next number
    // is tried. For another error, such as a full disk, further names would not help.
    if (errno != EEXIST) return std::nullopt;
  }
  errno = EEXIST;
  return std::nullopt;
}

bool ReplaceLibraryFile(const std::string& folder, const std::string& file, const LibraryProfile& profile) {
  return ReplaceFileAtomically(JoinPath(folder, file), WriteLibraryText(profile));
}

bool RemoveLibraryFile(const std::string& folder, const std::string& file) {
  return ::unlink(JoinPath(folder, file).c_str()) == 0;
}

// The keys the tournament check counts (TurboCounts), hidden ones too: a list that left them out
// would call a profile free of turbo that the check refuses.
std::string TurboKeyNames(const std::array<KeySetting, kKeyCount>& keys) {
  std::string names;
  for (const int k : TurboOnKeys(keys)) names += (names.empty() ? "" : ", ") + KeyName(k);
  return names;
}

LibraryProfile LibraryProfileOfSlot(int slot, const ProfileStatus& read, int ui_language) {
  LibraryProfile profile;
  // A slot without a name gets the default for its place within the console: slot 5 with four
  // profiles per console asks for number 1.
  const std::string& bytes = read.profile_name.empty() ? DefaultProfileName(slot % kProfileCount) : read.profile_name;
  // The board's name is in a code page that depends on the language, while the library holds
  // UTF-8.
  profile.name = NarrowToUtf8(bytes, ui_language);
  profile.keys = read.keys;
  return profile;
}

// The inverse of LibraryProfileOfSlot, except that the name comes as ready bytes from the caller;
// profile.name is not looked at.
ProfileStatus SlotProfileOf(const LibraryProfile& profile, const std::string& name_bytes) {
  ProfileStatus status;
  status.profile_name = name_bytes;
  status.keys = profile.keys;
  // A key's position in the array is its identity, so key_code is set from the index whatever the
  // library profile held.
  for (int k = 0; k < kKeyCount; ++k) status.keys[k].key_code = k;
  status.turbo_speed = status.keys[kKeyCount - 1].turbo_speed;
  return status;
}

// Tells the kind of file by its content, not its file name. Profiles are appended to the list,
// which is not cleared: one for a profile file or library profile, one per slot for a backup.
bool LibraryProfilesOfFile(const std::string& bytes, int ui_language, std::vector<LibraryProfile>& profiles,
                           std::string& error, const Translate& translate) {
  if (bytes.rfind("Korvo", 0) == 0) {  // the window's 109-byte profile file
    // A model of its own, used just for decoding: the result lands in edit_name and edit_keys, and
    // no model of the caller is touched.
    Tavrel_Key_Data model;
    if (model.ReadProfileBytesForWrite(bytes, ui_language) != ProfileFileResult::Accepted) {
      error = Say(translate, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "it is not a whole profile file"));
      return false;
    }
    ProfileStatus read;
    read.profile_name = model.edit_name;
    read.keys = model.edit_keys;
    profiles.push_back(LibraryProfileOfSlot(0, read, ui_language));
    return true;
  }
  const std::string format = JsonFormatOf(bytes);
  if (format == kBackupFormat) {
    Backup backup;
    if (!ReadBackupText(bytes, ui_language, backup, error, translate)) return false;
    for (int slot = 0; slot < kSlotCount; ++slot)
      profiles.push_back(LibraryProfileOfSlot(slot, backup.profiles[slot], ui_language));
    return true;
  }
  LibraryProfile profile;
  if (!ReadLibraryText(bytes, profile, error, translate)) {
    // The detailed reason is kept only for a file that calls itself a library profile. For other
    // files it would complain about a format they do not claim, so the general message replaces
    // it.
    if (format != kLibraryFormat) {
      error = Say(translate, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "it is not a profile file, a library profile or a backup"));
    }
    return false;
  }
  profiles.push_back(std::move(profile));
  return true;
}

// The new name is not checked here against LibraryNameFault or the other entries; a caller that
// wants names valid and distinct does so first.
LibraryRename RenameLibraryProfile(const std::string& folder, const LibraryEntry& entry, const std::string& new_name) {
  LibraryProfile renamed = entry.profile;
  renamed.name = new_name;
  // A change such as "Race" to "race" keeps the stem, so the file is rewritten in place. Without
  // this branch AddLibraryFile would find "race.json" taken and move the profile to a numbered
  // file.
  if (LibraryFileStem(new_name) + kLibraryFileExtension == entry.file) {  // the file keeps its name
    return ReplaceLibraryFile(folder, entry.file, renamed) ? LibraryRename::Done : LibraryRename::NotWritten;
  }
  // The new file first: should the old one then stay, the profile is there twice, never lost.
  if (!MakeLibraryFolder(folder) || !AddLibraryFile(folder, renamed)) return LibraryRename::NotWritten;
  // OldLeft means the new file is written but the old one could not be removed, so both names are
  // in the folder.
  return RemoveLibraryFile(folder, entry.file) ? LibraryRename::Done : LibraryRename::OldLeft;
}
