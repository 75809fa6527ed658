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
// At most this many answers left from earlier exchanges are dropped before a request (the
// depth of a hidraw reader's queue).
constexpr int kMaxLeftoverAnswers = 64;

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

// What became of a command: every exchange got its matching answer; an answer never came within
// the attempts (or a write was cut short); or the link failed, as it does once the board is removed.
enum class [[nodiscard]] Outcome { Answered, NotAnswered, BoardGone };

// The slot's keys travel in three pages of eight keys each (sections 0..2); the name is section 3.
constexpr int kKeyPageCount = 3;
constexpr int kKeysPerKeyPage = 8;

// Reads one key page of the slot and stores it in the slot's profile.
Outcome ReadKeyPage(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model, int console, int profile, int page);
// Writes one page of edit_keys to the slot; once acknowledged it is stored in the slot's profile
// as a read of it would store it.
Outcome WriteKeyPage(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model, int console, int profile, int page);

// Reads the slot's three key pages, stopping at the first that is not answered; each answered
// page is stored. Answered only when all three were.
Outcome ReadKeyData(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model, int console, int profile);
// Reads the slot's name; an answered empty name leaves the stored one.
Outcome ReadProfileName(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model, int console, int profile);

// Both reads of one slot, marking it read in the model when both were answered.
Outcome ReadSlot(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model, int slot);
// ReadSlot as a load reads a slot: one whose board holds no name gets the default name.
Outcome ReloadSlot(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model, int slot);
// Stores a slot read into a profile of its own (an empty name: none on the board) in the model
// as a load would store it, and marks it read.
void StoreLoadedSlot(Tavrel_Key_Data& model, int slot, const ProfileStatus& read);

// The outcome of a load, and the slot it stopped at when it did not end Answered.
struct LoadResult {
  Outcome outcome = Outcome::Answered;
  int failed_slot = -1;
};

// ReadSettings, then both reads for all twelve slots, stopping at the first exchange that is not
// answered. Every slot starts unread; each slot read completely is marked read. A slot whose
// board holds no name gets the default name. load_error names the failure. The caller then runs SelectActiveSlot and shows the main screen.
LoadResult LoadConfiguration(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model,
                             const std::string& settings_file_path, std::string& load_error);

// Writes edit_keys to the slot, page by page, stopping at the first page that is not
// acknowledged. Each acknowledged page is stored in the slot's profile as a read of it would
// store it, so the model holds only what the board took, as the board will report it.
Outcome WriteKeyData(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model, int console, int profile);
// Writes edit_name as the slot's name; once acknowledged it becomes the slot's profile_name.
Outcome WriteProfileName(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model, int console, int profile);

// The exchange of the slot selection for the model's console and profile; BoardGone without a board.
Outcome SelectActiveSlotExchange(DeviceChannel& ch, Clock& clock, const Tavrel_Key_Data& model);

// The save of edited keys: stamps the model turbo speed on every edit key (unless it is
// kEachKeysOwnSpeed), then WriteKeyData for the current slot.
// The caller then runs SelectActiveSlot, the main screen, and clears changes_pending.
Outcome SaveEditedKeys(DeviceChannel& ch, Clock& clock, Tavrel_Key_Data& model);

// One live poll: one send, one read with the live time limit. True when pressed flags were stored.
bool PollInputState(DeviceChannel& ch, Tavrel_Key_Data& model);
