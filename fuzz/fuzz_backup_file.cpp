// The whole-board backup file: the input is the file's text. A rejected file leaves the backup
// as it was and says why; an accepted one holds names of at most 32 bytes without end bytes,
// known functions and speeds in 20..100, and reads back the same after it is written again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "config/backup_file.h"
#include "config/ui_language.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const int ui_language : AllLanguages()) {  // names in every code page
    Backup backup;
    backup.tool_version = "untouched";
    std::string error;
    if (!ReadBackupText(text, ui_language, backup, error)) {
      FUZZ_CHECK(!error.empty());
      FUZZ_CHECK(backup.tool_version == "untouched");
      continue;
    }
    for (const ProfileStatus& slot : backup.profiles) {
      FUZZ_CHECK(slot.profile_name.size() <= static_cast<size_t>(kNameBytes));
      FUZZ_CHECK(slot.profile_name.find_first_of(std::string("\0\xFF", 2)) == std::string::npos);
      for (const KeySetting& key : slot.keys) {
        FUZZ_CHECK(key.mapped_code >= 0 && key.mapped_code < kKeyCount);
        FUZZ_CHECK(key.turbo_speed >= kBackupMinSpeed && key.turbo_speed <= kBackupMaxSpeed);
      }
    }
    Backup again;
    FUZZ_CHECK(ReadBackupText(WriteBackupText(backup, ui_language), ui_language, again, error));
    FUZZ_CHECK(again.profiles == backup.profiles);
  }
  return 0;
}
