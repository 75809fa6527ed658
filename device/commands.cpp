#include "commands.h"

#include <algorithm>
#include <cstdio>

#include "config/tables.h"

namespace {

constexpr int kSlotCount = kConsoleCount * kProfileCount;
constexpr int kKeysPerPage = 8;
constexpr int kPageCount = 3;
constexpr int kPayloadStart = 5;   // first payload byte of a frame
constexpr int kLiveHeldMask = 37;  // physical key mask, bytes 37..39
constexpr int kLiveOutputMask = 41;  // output function mask, bytes 41..43
constexpr int kMinSpeed = 20;
constexpr int kMaxSpeed = 100;
constexpr uint8_t kTurboBit = 0x80;  // bit 7 of record byte 2
constexpr uint8_t kNameEnd0 = 0x00;
constexpr uint8_t kNameEndFF = 0xFF;

// The timing and matching of one kind of exchange.
struct ExchangeRule {
  int wait_before_send;
  int wait_after_send;
  int wait_before_read;
  int header_length;  // how many of bytes 1..4 an answer must repeat
};

constexpr ExchangeRule kKeyPageReadRule{10, 10, 0, 4};
constexpr ExchangeRule kNameReadRule{0, 10, 0, 4};
constexpr ExchangeRule kSlotSelectRule{0, 10, 0, 4};
constexpr ExchangeRule kNameWriteRule{0, 0, 0, 4};
constexpr ExchangeRule kKeyPageWriteRule{0, 0, 10, 2};

int SpeedOrDefault(int speed) { return speed >= kMinSpeed && speed <= kMaxSpeed ? speed : kMinSpeed; }

// Only a complete 65-byte write counts as sent; no handle means the send fails.
bool Send(DeviceChannel& ch, const Frame& request) {
  return ch.board_handle && ch.board_handle->Write(request) == kFrameSize;
}

bool HeaderMatches(const Frame& answer, const Frame& request, int header_length) {
  return std::equal(request.begin() + 1, request.begin() + 1 + header_length, answer.begin() + 1);
}

// Reads into input_report until an answer repeats the request's header, at most 101 attempts.
bool AwaitAnswer(DeviceChannel& ch, Clock& clock, const Frame& request, const ExchangeRule& rule) {
  for (int attempt = 0; attempt < kMaxReadAttempts; ++attempt) {
    if (rule.wait_before_read > 0) clock.Sleep(rule.wait_before_read);
    if (!ch.board_handle) continue;
    if (!ch.board_handle->Read(ch.input_report, kConfigReadTimeoutMs)) continue;
    if (HeaderMatches(ch.input_report, request, rule.header_length)) return true;
  }
  return false;
}

// Send-and-wait: true when a matching answer sits in input_report.
bool Exchange(DeviceChannel& ch, Clock& clock, const Frame& request, const ExchangeRule& rule) {
  if (rule.wait_before_send > 0) clock.Sleep(rule.wait_before_send);
  if (!Send(ch, request)) return false;
  if (rule.wait_after_send > 0) clock.Sleep(rule.wait_after_send);
  return AwaitAnswer(ch, clock, request, rule);
}

bool SlotInRange(int slot) { return slot >= 0 && slot < kSlotCount; }

// The profile of a slot. Looking it up by slot keeps an out-of-range profile argument
// (console 0, profile 4 is slot 4) inside the twelve profiles.
ProfileStatus& ProfileOfSlot(Tavrel_Key_Data& model, int slot) {
  return model.console_status[slot / kProfileCount].profile_status[slot % kProfileCount];
}

const ProfileStatus& ProfileOfSlot(const Tavrel_Key_Data& model, int slot) {
  return model.console_status[slot / kProfileCount].profile_status[slot % kProfileCount];
}

void StoreKeyPage(ProfileStatus& status, int page, const Frame& answer) {
  for (int k = 0; k < kKeysPerPage; ++k) {
    const KeyRecord record = DecodeKeyRecord(&answer[kPayloadStart + 4 * k]);
    KeySetting& key = status.keys[page * kKeysPerPage + k];
    key.mapped_code = record.mapped_code;
    key.turbo_speed = record.turbo_speed;
    key.turbo_on = record.turbo_on;
    status.turbo_speed = record.turbo_speed;
  }
}

Frame KeyPageWrite(const Tavrel_Key_Data& model, uint8_t slot, int page) {
  Frame request = MakeRequest(ConfigCommand, kDirWrite, slot, static_cast<uint8_t>(page));
  for (int k = 0; k < kKeysPerPage; ++k) {
    EncodeKeyRecord(model.edit_keys[page * kKeysPerPage + k], &request[kPayloadStart + 4 * k]);
  }
  return request;
}

bool BitSet(const Frame& frame, int first_byte, int bit) {
  return (frame[first_byte + bit / 8] >> (bit % 8)) & 1;
}

std::string LoadErrorText(const char* format, int console, int profile) {
  char text[64];
  std::snprintf(text, sizeof text, format, console, profile);
  return text;
}

}  // namespace

Frame MakeRequest(uint8_t command, uint8_t direction, uint8_t slot, uint8_t section) {
  Frame frame{};
  frame[1] = command;
  frame[2] = direction;
  frame[3] = slot;
  frame[4] = section;
  return frame;
}

KeyRecord DecodeKeyRecord(const uint8_t* record) {
  const uint32_t mask = record[0] | (record[1] << 8) | (record[2] << 16);
  int code = kNoFunction;
  for (int bit = 0; bit < kKeyCount; ++bit) {
    if (mask & (1u << bit)) {
      code = bit;
      break;
    }
  }
  return {code, SpeedOrDefault(record[3]), (record[2] & kTurboBit) != 0};
}

void EncodeKeyRecord(const KeySetting& key, uint8_t* record) {
  std::fill(record, record + 4, 0);
  const int code = IsValidCode(key.mapped_code) ? key.mapped_code : kNoFunction;
  if (code != kNoFunction) record[code / 8] |= static_cast<uint8_t>(1u << (code % 8));
  if (key.turbo_on) record[2] |= kTurboBit;
  record[3] = static_cast<uint8_t>(SpeedOrDefault(key.turbo_speed));
}

std::string DecodeNameField(const uint8_t* field) {
  const uint8_t* end = std::find_if(field, field + kNameBytes,
                                    [](uint8_t b) { return b == kNameEnd0 || b == kNameEndFF; });
  return std::string(field, end);
}

void EncodeNameField(const std::string& name, uint8_t* field) {
  const size_t n = std::min<size_t>(name.size(), kNameBytes);
  std::copy_n(name.begin(), n, field);
  std::fill(field + n, field + kNameBytes, kNameEndFF);
}

bool ReadKeyData(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model, int console, int profile) {
  const int slot = SlotNumber(console, profile);
  if (!SlotInRange(slot)) return false;
  bool result = false;
  for (int page = 0; page < kPageCount; ++page) {
    const Frame request = MakeRequest(ConfigCommand, kDirRead, static_cast<uint8_t>(slot),
                                      static_cast<uint8_t>(page));
    if (!Exchange(ch, clock, request, kKeyPageReadRule)) continue;
    StoreKeyPage(ProfileOfSlot(model, slot), page, ch.input_report);
    if (page == kPageCount - 1) result = true;
  }
  return result;
}

bool ReadProfileName(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model, int console, int profile) {
  const int slot = SlotNumber(console, profile);
  if (!SlotInRange(slot)) return false;
  const Frame request =
      MakeRequest(ConfigCommand, kDirRead, static_cast<uint8_t>(slot), kNameSection);
  if (!Exchange(ch, clock, request, kNameReadRule)) return false;
  std::string name = DecodeNameField(&ch.input_report[kPayloadStart]);
  if (!name.empty()) ProfileOfSlot(model, slot).profile_name = std::move(name);
  return true;
}

void LoadConfiguration(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model,
                       const std::string& settings_file_path, std::string& load_error) {
  model.ReadSettings(settings_file_path);
  for (int console = 0; console < kConsoleCount; ++console) {
    for (int profile = 0; profile < kProfileCount; ++profile) {
      if (!ReadKeyData(ch, clock, model, console, profile)) {
        load_error = LoadErrorText("Load Console %d,Profile %d,KeyData Error", console, profile);
      }
      if (!ReadProfileName(ch, clock, model, console, profile)) {
        load_error = LoadErrorText("Load Console %d,Profile %d,ProfileName Error", console, profile);
      }
    }
  }
}

void WriteKeyData(DeviceChannel& ch, Clock& clock, const Tavrel_Key_Data& model, int console, int profile) {
  if (!ch.board_handle) return;
  const int slot = SlotNumber(console, profile);
  if (!SlotInRange(slot)) return;
  for (int page = 0; page < kPageCount; ++page) {
    const Frame request = KeyPageWrite(model, static_cast<uint8_t>(slot), page);
    if (!Send(ch, request)) return;  // a short write ends the whole save
    AwaitAnswer(ch, clock, request, kKeyPageWriteRule);
  }
}

bool WriteProfileName(DeviceChannel& ch, Clock& clock, const Tavrel_Key_Data& model, int console, int profile) {
  const int slot = SlotNumber(console, profile);
  if (!SlotInRange(slot)) return false;
  Frame request = MakeRequest(ConfigCommand, kDirWrite, static_cast<uint8_t>(slot), kNameSection);
  EncodeNameField(ProfileOfSlot(model, slot).profile_name, &request[kPayloadStart]);
  return Exchange(ch, clock, request, kNameWriteRule);
}

void SelectActiveSlotExchange(DeviceChannel& ch, Clock& clock, const Tavrel_Key_Data& model) {
  if (!ch.board_handle) return;
  // No range test here: the slot byte is the low 8 bits of the computed slot.
  const auto slot = static_cast<uint8_t>(SlotNumber(model.console_type, model.profile_index));
  const Frame request = MakeRequest(ConfigCommand, kDirRead, slot, 0);
  Exchange(ch, clock, request, kSlotSelectRule);
}

void SaveEditedKeys(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model) {
  ProfileStatus& profile = model.CurrentProfile();
  for (int k = 0; k < kKeyCount; ++k) {
    profile.keys[k] = model.edit_keys[k];
    profile.keys[k].turbo_speed = model.turbo_speed;
    model.edit_keys[k].turbo_speed = model.turbo_speed;
  }
  profile.turbo_speed = model.turbo_speed;
  WriteKeyData(ch, clock, model, model.console_type, model.profile_index);
}

bool PollInputState(DeviceChannel& ch, Tavrel_Key_Data& model) {
  if (!ch.board_handle) return false;
  const Frame request = MakeRequest(InputStateCommand, kDirRead, 0, 0);
  ch.board_handle->Write(request);  // the outcome of the send is not examined
  if (!ch.board_handle->Read(ch.input_report, kLiveReadTimeoutMs)) return false;
  if (!HeaderMatches(ch.input_report, request, 4)) return false;
  ProfileStatus& profile = model.CurrentProfile();
  for (int b = 0; b < kKeyCount; ++b) {
    profile.keys[b].pressed = BitSet(ch.input_report, kLiveHeldMask, b);
    model.output_keys[b].pressed = BitSet(ch.input_report, kLiveOutputMask, b);
  }
  return true;
}
