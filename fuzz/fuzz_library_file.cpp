// A profile library file: the input is the file's text. A rejected file leaves the profile as it
// was and says why; an accepted one has a name the library accepts, a file name that stays in
// the folder, known functions and speeds in 20..100, and reads back the same after it is written
// again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "config/backup_file.h"
#include "config/profile_library.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  LibraryProfile profile;
  profile.name = "untouched";
  std::string error;
  if (!ReadLibraryText(text, profile, error)) {
    FUZZ_CHECK(!error.empty());
    FUZZ_CHECK(profile.name == "untouched");
    return 0;
  }
  FUZZ_CHECK(LibraryNameFault(profile.name).empty());
  const std::string stem = LibraryFileStem(profile.name);
  FUZZ_CHECK(!stem.empty() && stem.front() != '.' && stem.find('/') == std::string::npos);
  FUZZ_CHECK(stem.size() <= 64);
  for (const KeySetting& key : profile.keys) {
    FUZZ_CHECK(key.mapped_code >= 0 && key.mapped_code < kKeyCount);
    FUZZ_CHECK(key.turbo_speed >= kBackupMinSpeed && key.turbo_speed <= kBackupMaxSpeed);
  }
  LibraryProfile again;
  FUZZ_CHECK(ReadLibraryText(WriteLibraryText(profile), again, error));
  FUZZ_CHECK(again.name == profile.name && again.keys == profile.keys && again.saved == profile.saved);
  return 0;
}
