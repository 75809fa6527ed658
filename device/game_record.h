// The record of the games that run, one per user, kept in the user's private folder
// (device/window_link.h): the games run started and those autoswitch saw, in start order. Every
// front end changes it under one lock, and one rule says what the board shows:
//   the slot of the most recently started game that still runs; with none, the user's profile.
// Entries whose process has gone (its pid is free, or holds a process with another start time)
// are left out on every read, so a game whose end nobody told is never kept.
//
// The file holds one line per game, its fields parted by tabs:
//   pid  start_ticks  slot  added_by  profile  game
// `profile` is a library profile's name, empty when none; the game's name comes last and may
// hold blanks. Control characters in names become blanks, so each entry stays one line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr char kGameRecordFileName[] = "games";
inline constexpr char kDemoGameRecordFileName[] = "demo-games";  // the demo window's and --demo's

// Who added an entry.
inline constexpr char kAddedByRun[] = "run";
inline constexpr char kAddedByAutoswitch[] = "autoswitch";

struct GameEntry {
  int pid = 0;               // the process that stands for the game: run's own, or the game's
  uint64_t start_ticks = 0;  // its start time (field 22 of stat): a pid used again is another process
  int slot = 0;
  std::string added_by;      // kAddedByRun or kAddedByAutoswitch
  std::string profile;       // the library profile kept with the slot; empty when none
  std::string game;          // the game's name, as the window's caption shows it
  bool operator==(const GameEntry&) const = default;
};

// The record holds at most this many games, and its file at most kMaxGameRecordBytes; an entry
// past the cap is refused (the oldest games keep their place).
inline constexpr size_t kMaxGameEntries = 64;
inline constexpr size_t kMaxGameRecordBytes = kMaxGameEntries * 512;

// The rule: the game whose slot the board shows, the last one started; none when no game runs.
std::optional<GameEntry> GameInForce(const std::vector<GameEntry>& entries);
// The slot the board shows: the game's in force, else `users_slot`.
int SlotInForce(const std::vector<GameEntry>& entries, int users_slot);

std::string FormatGameRecord(const std::vector<GameEntry>& entries);
// Lines that are not an entry are passed over.
std::vector<GameEntry> ParseGameRecord(std::string_view text);

// Whether the process `pid` runs with this start time, read from the /proc-like folder.
bool ProcessStillRuns(const std::string& proc_root, int pid, uint64_t start_ticks);
// The entries whose process still runs, in the order they came.
std::vector<GameEntry> RunningEntries(const std::vector<GameEntry>& entries, const std::string& proc_root);

// Reads the record without its lock (it is only ever replaced whole) and leaves out the games
// that have gone. An empty or missing file is an empty record.
std::vector<GameEntry> ReadGameRecord(const std::string& path, const std::string& proc_root);

// The record held under its lock while it lives (a lock file beside it, flock); what is read
// has the ended games pruned. Save replaces the file whole, so readers without the lock always
// see a whole record.
class GameRecordLock {
 public:
  GameRecordLock(std::string path, std::string proc_root);
  ~GameRecordLock();
  GameRecordLock(const GameRecordLock&) = delete;
  GameRecordLock& operator=(const GameRecordLock&) = delete;

  // False when the lock could not be taken (the folder cannot be written): the record then
  // stays as it is, and entries() is what could be read.
  bool locked() const { return fd_ >= 0; }
  std::vector<GameEntry>& entries() { return entries_; }
  // Adds the game last, as the one started most recently; false when the record is full.
  bool Add(const GameEntry& entry);
  // Takes out the entries of this process; true when there were some.
  bool Remove(int pid, uint64_t start_ticks);
  // Writes the entries back; false when the file could not be replaced.
  bool Save();

 private:
  std::string path_;
  int fd_ = -1;
  std::vector<GameEntry> entries_;
};
