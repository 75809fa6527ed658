// The board's commands: configuration reads, writes, slot selection and the live poll.
// Each takes the channel, the clock for the prescribed waits, and the model.
#pragma once

#include <string>

#include "config/key_data.h"
#include "transport.h"

constexpr uint8_t ConfigCommand = 0xE1;
constexpr uint8_t InputStateCommand = 0xD2;
constexpr uint8_t kDirRead = 0x80;
constexpr uint8_t kDirWrite = 0x00;
constexpr uint8_t kNameSection = 3;
constexpr int kMaxReadAttempts = 101;

// A zero-filled frame with bytes 1..4 set (command, direction, slot, section); byte 0, the
// report id, stays 0. Requests and the simulated board's answers share this header.
Frame MakeRequest(uint8_t command, uint8_t direction, uint8_t slot, uint8_t section);

// Four-byte key record <-> KeySetting fields.
struct KeyRecord {
  int mapped_code;
  int turbo_speed;
  bool turbo_on;
};
KeyRecord DecodeKeyRecord(const uint8_t* record);
// Codes above 23 go out as no function (22); speeds outside 20..100 as 20.
void EncodeKeyRecord(const KeySetting& key, uint8_t* record);

// Name field of an answer (bytes 5..36): empty when it starts with 0x00 or 0xFF.
std::string DecodeNameField(const uint8_t* field);
// Name field of a write: the first 32 bytes, or the bytes then 0xFF up to 32.
void EncodeNameField(const std::string& name, uint8_t* field);

bool ReadKeyData(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model, int console, int profile);
bool ReadProfileName(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model, int console, int profile);

// ReadSettings, then both reads for all twelve slots; load_error keeps the last failure.
// The caller then runs SelectActiveSlot and shows the main screen.
void LoadConfiguration(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model,
                       const std::string& settings_file_path, std::string& load_error);

void WriteKeyData(DeviceChannel& ch, Clock& clock, const Tavrel_Key_Data& model, int console, int profile);
bool WriteProfileName(DeviceChannel& ch, Clock& clock, const Tavrel_Key_Data& model, int console, int profile);

// The exchange of the slot selection for the model's console and profile; nothing without a board.
void SelectActiveSlotExchange(DeviceChannel& ch, Clock& clock, const Tavrel_Key_Data& model);

// Model part of the save of edited keys: copies edit_keys into the current profile and
// stamps the model turbo speed on every key, the profile and edit_keys; then WriteKeyData.
// The caller then runs SelectActiveSlot, the main screen, and clears changes_pending.
void SaveEditedKeys(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model);

// One live poll: one send, one read with the live time limit. True when pressed flags were stored.
bool PollInputState(DeviceChannel& ch, Tavrel_Key_Data& model);
