/*
 * Turns calls on the key model into 65-byte frames for the board, and the answers back into model
 * fields. A configuration call builds its request and hands it to Exchange, which empties the
 * queue, sends, and waits for a matching header; a read then stores the payload from the channel's
 * shared input_report. The next exchange overwrites that buffer, so a page or name has to be
 * stored before another one starts. Writes take their content from edit_keys and edit_name, and it
 * reaches the slot's profile after the acknowledgement. The live poll goes around Exchange and
 * makes one attempt.
 */
#include "commands.h"

#include <algorithm>
#include <cstdio>

#include "config/tables.h"

namespace {

constexpr int kKeysPerPage = kKeysPerKeyPage;
constexpr int kPageCount = kKeyPageCount;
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

// Read answers must repeat slot and section as well, so a late page 1 cannot be stored as page 2.
constexpr ExchangeRule kKeyPageReadRule{10, 10, 0, 4};
constexpr ExchangeRule kNameReadRule{0, 10, 0, 4};
constexpr ExchangeRule kSlotSelectRule{0, 10, 0, 4};
constexpr ExchangeRule kNameWriteRule{0, 0, 0, 4};
// The wait sits before each read attempt here, so a write that is never acknowledged spends 101
// times 10 ms, 1010 ms, in waits, plus the time in the reads.
constexpr ExchangeRule kKeyPageWriteRule{0, 0, 10, 2};

// Values outside the range fall to 20 rather than to the nearer bound: 100 stays 100, but 101
// becomes 20.
int SpeedOrDefault(int speed) { return speed >= kMinSpeed && speed <= kMaxSpeed ? speed : kMinSpeed; }

// Only a complete 65-byte write counts as sent; no handle or a failed write means the board is gone.
Outcome Send(DeviceChannel& ch, const Frame& request) {
  if (!ch.board_handle) return Outcome::BoardGone;
  const int written = ch.board_handle->Write(request);
  if (written < 0) return Outcome::BoardGone;
  return written == kFrameSize ? Outcome::Answered : Outcome::NotAnswered;
}

bool HeaderMatches(const Frame& answer, const Frame& request, int header_length) {
  return std::equal(request.begin() + 1, request.begin() + 1 + header_length, answer.begin() + 1);
}

// Reads into input_report until an answer repeats the request's header, at most 101 attempts.
// A failed link ends the wait at once.
Outcome AwaitAnswer(DeviceChannel& ch, Clock& clock, const Frame& request, const ExchangeRule& rule) {
  // Reports that do not match use up attempts just as timeouts do, so a board streaming other
  // reports cannot keep this loop going.
  for (int attempt = 0; attempt < kMaxReadAttempts; ++attempt) {
    if (rule.wait_before_read > 0) clock.Sleep(rule.wait_before_read);
    if (!ch.board_handle) return Outcome::BoardGone;
    const LinkRead read = ch.board_handle->Read(ch.input_report, kConfigReadTimeoutMs);
    if (read == LinkRead::Failed) return Outcome::BoardGone;
    if (read == LinkRead::Report && HeaderMatches(ch.input_report, request, rule.header_length)) {
      return Outcome::Answered;
    }
  }
  return Outcome::NotAnswered;
}

// An answer that came after its exchange gave up waits in the link's queue. A write's
// acknowledgement repeats only the command and direction, so such a leftover could pass for the
// answer to a later write the board never took. Reading without waiting empties the queue; the
// bound keeps a board that streams reports from holding the exchange.
void DropLeftoverAnswers(DeviceChannel& ch) {
  Frame leftover{};
  for (int i = 0; i < kMaxLeftoverAnswers && ch.board_handle; ++i) {
    if (ch.board_handle->Read(leftover, 0) != LinkRead::Report) return;
  }
}

// Send-and-wait: Answered when a matching answer sits in input_report.
Outcome Exchange(DeviceChannel& ch, Clock& clock, const Frame& request, const ExchangeRule& rule) {
  if (rule.wait_before_send > 0) clock.Sleep(rule.wait_before_send);
  // Emptying the queue after the wait also catches an answer that arrives during it.
  DropLeftoverAnswers(ch);
  if (const Outcome sent = Send(ch, request); sent != Outcome::Answered) return sent;
  if (rule.wait_after_send > 0) clock.Sleep(rule.wait_after_send);
  return AwaitAnswer(ch, clock, request, rule);
}

bool SlotInRange(int slot) { return slot >= 0 && slot < kSlotCount; }

// A slot whose board holds no name shows the default, not a name an earlier read left.
void GiveDefaultName(Tavrel_Key_Data& model, int slot) {
  model.SlotProfile(slot).profile_name = DefaultProfileName(slot % kProfileCount);
}

// Serves both an answer and a write request, since the two carry their records in the same place.
// For page 1, record 2 sits at bytes 13..16 and goes to key 10.
void StoreKeyPage(ProfileStatus& status, int page, const Frame& answer) {
  for (int k = 0; k < kKeysPerPage; ++k) {
    const KeyRecord record = DecodeKeyRecord(&answer[kPayloadStart + 4 * k]);
    KeySetting& key = status.keys[page * kKeysPerPage + k];
    key.mapped_code = record.mapped_code;
    key.turbo_speed = record.turbo_speed;
    key.turbo_on = record.turbo_on;
    // The last record stored wins, so after pages 0 to 2 in order the profile's speed is that of
    // key 23.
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
  // Bits count from the lowest of the first byte: bit 10 is bit 2 of the second byte.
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
  // The bytes are joined low byte first, so bit n of the mask stands for code n. The record 04 00
  // 80 32 (hex) gives code 2, turbo on and speed 50.
  const uint32_t mask = record[0] | (record[1] << 8) | (record[2] << 16);
  int code = kNoFunction;
  // The lowest set bit wins, so the turbo flag, which is bit 23 of this mask, cannot displace a
  // lower code.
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
  // No function is sent as an absent bit, not as bit 22. Code 10 with turbo on at speed 50 encodes
  // as 00 04 80 32 (hex).
  if (code != kNoFunction) record[code / 8] |= static_cast<uint8_t>(1u << (code % 8));
  if (key.turbo_on) record[2] |= kTurboBit;
  record[3] = static_cast<uint8_t>(SpeedOrDefault(key.turbo_speed));
}

std::string DecodeNameField(const uint8_t* field) {
  // A name that fills the field has no end byte; find_if then returns the field's end and the full
  // 32 bytes are taken.
  const uint8_t* end = std::find_if(field, field + kNameBytes,
                                    [](uint8_t b) { return b == kNameEnd0 || b == kNameEndFF; });
  return std::string(field, end);
}

void EncodeNameField(const std::string& name, uint8_t* field) {
  const size_t n = std::min<size_t>(name.size(), kNameBytes);
  std::copy_n(name.begin(), n, field);
  std::fill(field + n, field + kNameBytes, kNameEndFF);
}

Outcome ReadKeyPage(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model, int console, int profile, int page) {
  const int slot = SlotNumber(console, profile);
  // Tested before the casts to uint8_t, which would otherwise turn slot 256 into slot 0; nothing
  // is sent for a bad argument.
  if (!SlotInRange(slot) || page < 0 || page >= kPageCount) return Outcome::NotAnswered;
  const Frame request = MakeRequest(ConfigCommand, kDirRead, static_cast<uint8_t>(slot), static_cast<uint8_t>(page));
  if (const Outcome outcome = Exchange(ch, clock, request, kKeyPageReadRule); outcome != Outcome::Answered) {
    return outcome;
  }
  StoreKeyPage(model.SlotProfile(slot), page, ch.input_report);
  return Outcome::Answered;
}

Outcome ReadKeyData(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model, int console, int profile) {
  if (!SlotInRange(SlotNumber(console, profile))) return Outcome::NotAnswered;
  for (int page = 0; page < kPageCount; ++page) {
    // Pages answered before a failure stay stored, so a profile can mix newly read keys with older
    // ones.
    if (const Outcome outcome = ReadKeyPage(ch, clock, model, console, profile, page); outcome != Outcome::Answered) {
      return outcome;
    }
  }
  return Outcome::Answered;
}

Outcome ReadProfileName(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model, int console, int profile) {
  const int slot = SlotNumber(console, profile);
  if (!SlotInRange(slot)) return Outcome::NotAnswered;
  const Frame request =
      MakeRequest(ConfigCommand, kDirRead, static_cast<uint8_t>(slot), kNameSection);
  if (const Outcome outcome = Exchange(ch, clock, request, kNameReadRule); outcome != Outcome::Answered) {
    return outcome;
  }
  std::string name = DecodeNameField(&ch.input_report[kPayloadStart]);
  // Since an empty answer changes nothing here, a caller that wants the default name sets it
  // beforehand.
  if (!name.empty()) model.SlotProfile(slot).profile_name = std::move(name);
  return Outcome::Answered;
}

Outcome ReadSlot(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model, int slot) {
  if (!SlotInRange(slot)) return Outcome::NotAnswered;
  const int console = slot / kProfileCount, profile = slot % kProfileCount;
  // Cleared before the first exchange, so a read that fails partway leaves the slot unread even if
  // it was read earlier.
  model.slot_read[slot] = false;
  Outcome outcome = ReadKeyData(ch, clock, model, console, profile);
  if (outcome == Outcome::Answered) outcome = ReadProfileName(ch, clock, model, console, profile);
  model.slot_read[slot] = outcome == Outcome::Answered;
  return outcome;
}

Outcome ReloadSlot(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model, int slot) {
  if (!SlotInRange(slot)) return Outcome::NotAnswered;
  // Has to come before the read, or the default would replace the name just read. It stays when
  // the read fails.
  GiveDefaultName(model, slot);
  return ReadSlot(ch, clock, model, slot);
}

void StoreLoadedSlot(Tavrel_Key_Data& model, int slot, const ProfileStatus& read) {
  if (!SlotInRange(slot)) return;
  ProfileStatus& profile = model.SlotProfile(slot);
  for (int k = 0; k < kKeyCount; ++k) {  // key_code and the live pressed flag stay the model's
    profile.keys[k].mapped_code = read.keys[k].mapped_code;
    profile.keys[k].turbo_speed = read.keys[k].turbo_speed;
    profile.keys[k].turbo_on = read.keys[k].turbo_on;
  }
  profile.turbo_speed = read.turbo_speed;
  if (read.profile_name.empty()) {
    GiveDefaultName(model, slot);
  } else {
    profile.profile_name = read.profile_name;
  }
  model.slot_read[slot] = true;
}

LoadResult LoadConfiguration(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model,
                             const std::string& settings_file_path, std::string& load_error) {
  model.ReadSettings(settings_file_path);
  model.slot_read.fill(false);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const int console = slot / kProfileCount, profile = slot % kProfileCount;
    const Outcome keys = ReadKeyData(ch, clock, model, console, profile);
    if (keys != Outcome::Answered) {
      load_error = LoadErrorText("Load Console %d,Profile %d,KeyData Error", console, profile);
      return {keys, slot};
    }
    // Placed between the two reads: a slot whose keys fail keeps its earlier name, and a name from
    // the board can still replace the default.
    GiveDefaultName(model, slot);
    const Outcome name = ReadProfileName(ch, clock, model, console, profile);
    if (name != Outcome::Answered) {
      load_error = LoadErrorText("Load Console %d,Profile %d,ProfileName Error", console, profile);
      return {name, slot};
    }
    model.slot_read[slot] = true;
  }
  return {};
}

Outcome WriteKeyPage(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model, int console, int profile, int page) {
  if (!ch.board_handle) return Outcome::BoardGone;
  const int slot = SlotNumber(console, profile);
  if (!SlotInRange(slot) || page < 0 || page >= kPageCount) return Outcome::NotAnswered;
  // Encoding settles out-of-range values, and storing from this same frame carries that to the
  // model: an edit speed of 150 goes out as 20, and the profile then holds 20.
  const Frame request = KeyPageWrite(model, static_cast<uint8_t>(slot), page);
  if (const Outcome acked = Exchange(ch, clock, request, kKeyPageWriteRule); acked != Outcome::Answered) return acked;
  // The board now holds the page as sent: store it as a read of it would.
  StoreKeyPage(model.SlotProfile(slot), page, request);
  return Outcome::Answered;
}

Outcome WriteKeyData(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model, int console, int profile) {
  if (!ch.board_handle) return Outcome::BoardGone;
  if (!SlotInRange(SlotNumber(console, profile))) return Outcome::NotAnswered;
  for (int page = 0; page < kPageCount; ++page) {
    // There is no rollback: if page 1 fails, page 0 is already new on the board and in the model,
    // while page 2 was not sent.
    if (const Outcome acked = WriteKeyPage(ch, clock, model, console, profile, page); acked != Outcome::Answered) {
      return acked;
    }
  }
  return Outcome::Answered;
}

Outcome WriteProfileName(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model, int console, int profile) {
  const int slot = SlotNumber(console, profile);
  if (!SlotInRange(slot)) return Outcome::NotAnswered;
  Frame request = MakeRequest(ConfigCommand, kDirWrite, static_cast<uint8_t>(slot), kNameSection);
  // An empty edit_name goes out as 32 bytes of 0xFF, and the slot's stored name becomes empty once
  // that is acknowledged.
  EncodeNameField(model.edit_name, &request[kPayloadStart]);
  const Outcome outcome = Exchange(ch, clock, request, kNameWriteRule);
  // The board holds the name as the field carries it: at most 32 bytes, up to an end byte.
  if (outcome == Outcome::Answered) model.SlotProfile(slot).profile_name = DecodeNameField(&request[kPayloadStart]);
  return outcome;
}

Outcome SelectActiveSlotExchange(DeviceChannel& ch, Clock& clock, const Tavrel_Key_Data& model) {
  if (!ch.board_handle) return Outcome::BoardGone;
  // No range test here: the slot byte is the low 8 bits of the computed slot.
  const auto slot = static_cast<uint8_t>(SlotNumber(model.console_type, model.profile_index));
  // This is the same frame as a read of the slot's key page 0, but whatever payload the answer
  // carries is not stored.
  const Frame request = MakeRequest(ConfigCommand, kDirRead, slot, 0);
  return Exchange(ch, clock, request, kSlotSelectRule);
}

Outcome SaveEditedKeys(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model) {
  // The stamp goes into edit_keys itself and stays there even when the write then fails.
  if (model.turbo_speed != kEachKeysOwnSpeed)
    for (KeySetting& key : model.edit_keys) key.turbo_speed = model.turbo_speed;
  return WriteKeyData(ch, clock, model, model.console_type, model.profile_index);
}

bool PollInputState(DeviceChannel& ch, Tavrel_Key_Data& model) {
  if (!ch.board_handle) return false;
  const Frame request = MakeRequest(InputStateCommand, kDirRead, 0, 0);
  (void)ch.board_handle->Write(request);  // the live poll skips a tick rather than report a failed send
  if (ch.board_handle->Read(ch.input_report, kLiveReadTimeoutMs) != LinkRead::Report) return false;
  // A late answer to another request can be the report read here; it is refused and the earlier
  // pressed flags stay.
  if (!HeaderMatches(ch.input_report, request, 4)) return false;
  ProfileStatus& profile = model.CurrentProfile();
  // For b = 10 the two flags come from bit 2 of bytes 38 and 42.
  for (int b = 0; b < kKeyCount; ++b) {
    profile.keys[b].pressed = BitSet(ch.input_report, kLiveHeldMask, b);
    model.output_keys[b].pressed = BitSet(ch.input_report, kLiveOutputMask, b);
  }
  return true;
}
