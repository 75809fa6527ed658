// Reading a backup file: the time restore (command line and window) takes to read and check a
// file at the size cap, against a real backup of the whole board.
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "bench.h"
#include "config/backup_file.h"
#include "config/file_io.h"
#include "config/ui_language.h"

namespace {

constexpr int kBackupRuns = 21;

// A whole board as the demo has it: names, remapped keys, turbo on some, several speeds.
std::string RealBackup() {
  Backup backup;
  backup.tool_version = "1.0.0";
  backup.date = "2026-01-02T03:04:05Z";
  for (int slot = 0; slot < kSlotCount; ++slot) {
    ProfileStatus& profile = backup.profiles[slot];
    profile.profile_name = "Config " + std::to_string(slot + 1);
    for (int k = 0; k < kKeyCount; ++k) {
      profile.keys[k].mapped_code = (k + slot) % (kKeyCount - 1);
      profile.keys[k].turbo_on = k % 5 == 0 && profile.keys[k].mapped_code != kNoFunction;
      profile.keys[k].turbo_speed = 20 + 20 * (slot % 5);
    }
  }
  return WriteBackupText(backup, kEnglish);
}

// Files of the cap's size built to make the check work hardest: members by the hundred thousand,
// a slot whose key list is as long as the cap allows, and a real backup whose "tool" text fills
// the cap (read whole and accepted).
std::string ManyMembers() {
  std::string text = "{";
  for (int i = 0; text.size() < kBackupFileCap - 64; ++i) text += "\"m" + std::to_string(i) + "\":0,";
  return text + "\"format\":1}";
}

std::string LongKeyList() {
  const std::string entry = "{\"key\": \"KEY0\", \"function\": \"KEY0\", \"turbo\": false, \"speed\": 20},";
  std::string text = "{\"format\": \"korvo-arcade-backup\", \"version\": 1, \"slots\": [{\"console\": \"one\", "
                     "\"profile\": 1, \"name_hex\": \"\", \"keys\": [";
  while (text.size() + entry.size() < kBackupFileCap - 8) text += entry;
  text.back() = ']';
  return text + "}]}";
}

std::string LongText(const std::string& real) {
  std::string text = real;
  const size_t tool = text.find("\"tool\": \"") + 9;
  return text.insert(tool, std::string(kBackupFileCap - real.size() - 1, 'x'));
}

// The median of reading and checking the file, as restore does, in milliseconds.
double CheckMs(const std::string& path, bool& accepted) {
  std::vector<double> runs;
  for (int i = 0; i < kBackupRuns; ++i) {
    const auto start = bench::Steady::now();
    std::string text;
    Backup backup;
    std::string error;
    accepted = ReadBoundedFile(path, text, kBackupFileCap) == ReadStatus::Ok &&
               ReadBackupText(text, kEnglish, backup, error);
    runs.push_back(bench::MsSince(start));
  }
  return bench::Median(runs);
}

}  // namespace

void RunBackupBenchmarks() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("korvo-bench-backup-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string real = RealBackup();
  struct File {
    const char* name;
    std::string text;
  };
  const File files[] = {
      {"real backup", real},
      {"at the cap: members", ManyMembers()},
      {"at the cap: key list", LongKeyList()},
      {"at the cap: long text", LongText(real)},
  };
  double real_ms = 0;
  for (const File& file : files) {
    const std::string path = (folder / "backup.json").string();
    ReplaceFileAtomically(path, file.text);
    bool accepted = false;
    const double ms = CheckMs(path, accepted);
    if (real_ms == 0) real_ms = ms;
    std::printf("%-28s median %9.3f ms  %8zu bytes  %s  ratio to the real backup %.1f  (runs %d)\n", file.name, ms,
                file.text.size(), accepted ? "read   " : "refused", ms / real_ms, kBackupRuns);
  }
  std::filesystem::remove_all(folder);
}
