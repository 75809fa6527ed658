/*
 * Keeps a list of started games as tab-separated lines and works out from it which slot applies.
 * Reading skips damaged lines and drops entries whose process is gone; the order of the lines is
 * the start order, and the last entry decides. Changes go through GameRecordLock: its constructor
 * takes the lock and reads, Add and Remove alter the copy in memory, and Save must write that copy
 * back before the destructor lets go, or the changes are lost.
 */
#include "device/game_record.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "config/file_io.h"
#include "config/names.h"
#include "device/process_scan.h"

namespace {

constexpr char kFieldSeparator = '\t';
constexpr size_t kFieldCount = 6;
constexpr size_t kMaxNameBytes = 200;

// A name as one field: no tabs, no line ends, no control characters.
std::string Field(std::string_view text) {
  std::string field(text.substr(0, kMaxNameBytes));
  for (char& c : field) {
    // Without the cast, a signed char would make the bytes of UTF-8 letters negative and blank
    // them too.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  }
  return field;
}

// The fields of a line; the last one takes the rest of the line.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  // Stops after five splits, so tabs within the sixth field stay there and Field later makes them
  // blanks. A line with fewer than five tabs gives fewer fields, which ParseEntry refuses.
  while (fields.size() + 1 < kFieldCount) {
    const size_t tab = line.find(kFieldSeparator);
    if (tab == std::string_view::npos) break;
    fields.push_back(line.substr(0, tab));
    line.remove_prefix(tab + 1);
  }
  fields.push_back(line);
  return fields;
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole field: "12x" stops before the end and fails, as does a value
  // too large for the type.
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::optional<GameEntry> ParseEntry(std::string_view line) {
  const std::vector<std::string_view> fields = SplitFields(line);
  if (fields.size() != kFieldCount) return std::nullopt;
  GameEntry entry;
  const std::optional<int> slot = ParseSlot(fields[2]);
  if (!ParseNumber(fields[0], entry.pid) || entry.pid <= 0 || !ParseNumber(fields[1], entry.start_ticks) || !slot) {
    return std::nullopt;
  }
  entry.slot = *slot;
  entry.added_by = Field(fields[3]);
  entry.profile = Field(fields[4]);
  entry.game = Field(fields[5]);
  return entry;
}

std::string LockPath(const std::string& record_path) { return record_path + ".lock"; }

std::vector<GameEntry> ReadEntries(const std::string& path) {
  std::string text;
  if (ReadBoundedFile(path, text, kMaxGameRecordBytes) != ReadStatus::Ok) return {};
  return ParseGameRecord(text);
}

}  // namespace

std::optional<GameEntry> GameInForce(const std::vector<GameEntry>& entries) {
  if (entries.empty()) return std::nullopt;
  return entries.back();  // the record is kept in start order
}

int SlotInForce(const std::vector<GameEntry>& entries, int users_slot) {
  const std::optional<GameEntry> game = GameInForce(entries);
  return game ? game->slot : users_slot;
}

std::string FormatGameRecord(const std::vector<GameEntry>& entries) {
  std::string text;
  for (const GameEntry& entry : entries) {
    for (const std::string& field : {std::to_string(entry.pid), std::to_string(entry.start_ticks), SlotName(entry.slot),
                                     Field(entry.added_by), Field(entry.profile)}) {
      text += field;
      text += kFieldSeparator;
    }
    text += Field(entry.game);
    text += '\n';
  }
  return text;
}

std::vector<GameEntry> ParseGameRecord(std::string_view text) {
  std::vector<GameEntry> entries;
  while (!text.empty() && entries.size() < kMaxGameEntries) {
    // Without a final line end, find returns npos, and the minimum makes the rest of the text the
    // last line. The minimum below keeps remove_prefix within the text.
    const size_t end = std::min(text.find('\n'), text.size());
    if (std::optional<GameEntry> entry = ParseEntry(text.substr(0, end))) entries.push_back(std::move(*entry));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return entries;
}

bool ProcessStillRuns(const std::string& proc_root, int pid, uint64_t start_ticks) {
  const std::optional<uint64_t> now = ProcessStartTicks(proc_root, pid);
  return now && *now == start_ticks;
}

std::vector<GameEntry> RunningEntries(const std::vector<GameEntry>& entries, const std::string& proc_root) {
  std::vector<GameEntry> running;
  for (const GameEntry& entry : entries) {
    if (ProcessStillRuns(proc_root, entry.pid, entry.start_ticks)) running.push_back(entry);
  }
  return running;
}

std::vector<GameEntry> ReadGameRecord(const std::string& path, const std::string& proc_root) {
  if (path.empty()) return {};
  return RunningEntries(ReadEntries(path), proc_root);
}

GameRecordLock::GameRecordLock(std::string path, std::string proc_root) : path_(std::move(path)) {
  if (path_.empty()) return;
  // A separate file is locked because Save replaces the record: a lock on the record itself would
  // stay with the replaced file. O_CLOEXEC keeps a program started meanwhile from holding on to
  // the descriptor and with it the lock.
  fd_ = ::open(LockPath(path_).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd_ >= 0) {
    while (::flock(fd_, LOCK_EX) != 0) {
      // A signal may interrupt the wait, which is then resumed; another error gives up the lock
      // but not the reading below.
      if (errno != EINTR) {
        ::close(fd_);
        fd_ = -1;
        break;
      }
    }
  }
  // Read after the lock is taken, so that changes saved by the previous holder are included and
  // not overwritten.
  entries_ = RunningEntries(ReadEntries(path_), proc_root);
}

GameRecordLock::~GameRecordLock() {
  if (fd_ >= 0) ::close(fd_);  // lets go of the lock
}

bool GameRecordLock::Add(const GameEntry& entry) {
  if (entries_.size() >= kMaxGameEntries) return false;
  // Duplicates are not looked for: a process added twice has two entries, and Remove takes out
  // both.
  entries_.push_back(entry);  // a game is added as it starts (run) or as it is seen (autoswitch)
  return true;
}

bool GameRecordLock::Remove(int pid, uint64_t start_ticks) {
  return std::erase_if(entries_, [&](const GameEntry& e) { return e.pid == pid && e.start_ticks == start_ticks; }) > 0;
}

bool GameRecordLock::Save() {
  if (fd_ < 0) return false;
  return ReplaceFileAtomically(path_, FormatGameRecord(entries_));
}
