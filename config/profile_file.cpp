// The profile export file: 109 bytes, "Korvo", the name, then three bytes per key.
//
//   0   "Korvo"
//   5   name bytes, zero padded: at most 31, since offset 36 is key 0's mapped code; cut at a
//       character boundary
//   36  24 entries of (mapped code, turbo speed, turbo on 1/0)
//   108 zero
#include <array>
#include <cstring>
#include <string_view>

#include "backup_file.h"
#include "codepage.h"
#include "file_io.h"
#include "key_data.h"

namespace {

constexpr size_t kFileSize = 109;
constexpr std::string_view kMagic = "Korvo";
constexpr size_t kNameOffset = 5;
constexpr size_t kKeysOffset = 36;
constexpr size_t kNameRoom = kKeysOffset - kNameOffset;  // 31 bytes of a name fit whole
constexpr size_t kEntrySize = 3;

// Turbo speeds the board accepts; anything else is read as the slowest setting,
// the way the board read treats it.
constexpr int32_t kSlowestTurbo = 20;
constexpr int32_t kFastestTurbo = 100;

using Record = std::array<uint8_t, kFileSize>;

size_t EntryOffset(int key) { return kKeysOffset + kEntrySize * key; }

Record Encode(const ProfileStatus& profile, int ui_language) {
  Record record{};
  std::memcpy(record.data(), kMagic.data(), kMagic.size());
  const std::string name = WholeCharacters(profile.profile_name, kNameRoom, ui_language);
  std::memcpy(record.data() + kNameOffset, name.data(), name.size());
  for (int k = 0; k < kKeyCount; ++k) {
    const KeySetting& key = profile.keys[k];
    uint8_t* entry = record.data() + EntryOffset(k);
    entry[0] = static_cast<uint8_t>(key.mapped_code);
    entry[1] = static_cast<uint8_t>(key.turbo_speed);
    entry[2] = key.turbo_on ? 1 : 0;
  }
  return record;
}

int32_t TurboSpeedOrSlowest(int32_t speed) {
  return speed >= kSlowestTurbo && speed <= kFastestTurbo ? speed : kSlowestTurbo;
}

// The decoded content of an accepted file.
struct Imported {
  std::string name;
  std::array<KeySetting, kKeyCount> keys{};  // only mapped_code, turbo_speed, turbo_on
};

ProfileFileResult Decode(const std::string& bytes, int ui_language, Imported& out) {
  if (LooksLikeBackup(bytes)) return ProfileFileResult::WholeBackup;
  if (bytes.size() > kProfileFileCap) return ProfileFileResult::TooLarge;
  if (bytes.size() < kFileSize) return ProfileFileResult::TooShort;
  if (bytes.compare(0, kMagic.size(), kMagic) != 0) return ProfileFileResult::WrongMagic;
  const std::string_view field(bytes.data() + kNameOffset, kNameRoom);
  const std::string name(field.substr(0, field.find('\0')));
  out.name = WholeCharacters(name, name.size(), ui_language);  // a cut character is not written
  for (int k = 0; k < kKeyCount; ++k) {
    const auto* entry = reinterpret_cast<const uint8_t*>(bytes.data() + EntryOffset(k));
    if (entry[0] >= kKeyCount) return ProfileFileResult::BadContent;  // no such button code
    out.keys[k].mapped_code = entry[0];
    out.keys[k].turbo_speed = TurboSpeedOrSlowest(entry[1]);
    out.keys[k].turbo_on = entry[2] != 0;
  }
  return ProfileFileResult::Accepted;
}

}  // namespace

std::string Tavrel_Key_Data::ProfileFileBytes(int ui_language) const {
  const Record record = Encode(CurrentProfile(), ui_language);
  return std::string(record.begin(), record.end());
}

ProfileFileResult Tavrel_Key_Data::WriteProfileFile(const std::string& path, int ui_language) const {
  return ReplaceFileAtomically(path, ProfileFileBytes(ui_language)) ? ProfileFileResult::Written
                                                                    : ProfileFileResult::CannotWrite;
}

ProfileFileResult Tavrel_Key_Data::ReadProfileFileForWrite(const std::string& path, int ui_language) {
  // Read up to a backup's size, so that a backup chosen by mistake is told as one.
  std::string bytes;
  switch (ReadBoundedFile(path, bytes, kBackupFileCap)) {
    case ReadStatus::Ok:
      return ReadProfileBytesForWrite(bytes, ui_language);
    case ReadStatus::TooLarge:
      return ProfileFileResult::TooLarge;
    case ReadStatus::Missing:
    case ReadStatus::Failed:
    case ReadStatus::NotRegular:
      break;
  }
  return ProfileFileResult::CannotOpen;
}

// Decodes the whole file first and changes the model only when all of it is valid.
ProfileFileResult Tavrel_Key_Data::ReadProfileBytesForWrite(const std::string& bytes, int ui_language) {
  Imported imported;
  const ProfileFileResult result = Decode(bytes, ui_language, imported);
  if (result != ProfileFileResult::Accepted) return result;

  edit_name = imported.name;
  edit_keys = CurrentProfile().keys;
  for (int k = 0; k < kKeyCount; ++k) {
    edit_keys[k].mapped_code = imported.keys[k].mapped_code;
    edit_keys[k].turbo_speed = imported.keys[k].turbo_speed;
    edit_keys[k].turbo_on = imported.keys[k].turbo_on;
  }
  return ProfileFileResult::Accepted;
}

ProfileFileResult Tavrel_Key_Data::ReadProfileFile(const std::string& path, int ui_language) {
  const ProfileFileResult result = ReadProfileFileForWrite(path, ui_language);
  if (result != ProfileFileResult::Accepted) return result;
  ProfileStatus& profile = CurrentProfile();
  profile.profile_name = edit_name;
  profile.keys = edit_keys;
  return result;
}
