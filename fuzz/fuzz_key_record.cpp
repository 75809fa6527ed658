// Key records of the key page answers: any four bytes decode to a valid key, and a decoded
// key written back and decoded again is the same key (but for the one pair the format
// cannot tell apart).
#include <cstddef>
#include <cstdint>

#include "config/key_data.h"
#include "device/commands.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (size_t at = 0; at + 4 <= size; at += 4) {
    const KeyRecord decoded = DecodeKeyRecord(data + at);
    FUZZ_CHECK(decoded.mapped_code >= 0 && decoded.mapped_code < kKeyCount);
    FUZZ_CHECK(decoded.turbo_speed >= 20 && decoded.turbo_speed <= 100);
    if (data[at + 3] >= 20 && data[at + 3] <= 100) FUZZ_CHECK(decoded.turbo_speed == data[at + 3]);
    FUZZ_CHECK(decoded.turbo_on == ((data[at + 2] & 0x80) != 0));
    if (decoded.mapped_code == 23) FUZZ_CHECK(decoded.turbo_on);  // bit 23 is the turbo flag

    KeySetting key;
    key.mapped_code = decoded.mapped_code;
    key.turbo_speed = decoded.turbo_speed;
    key.turbo_on = decoded.turbo_on;
    uint8_t record[4];
    EncodeKeyRecord(key, record);
    const KeyRecord again = DecodeKeyRecord(record);
    // No function (22) sets no mask bit, so with turbo on only the turbo flag is left, and
    // that flag reads as mask bit 23: the record format cannot tell the two apart.
    if (decoded.mapped_code == kNoFunction && decoded.turbo_on) {
      FUZZ_CHECK(again.mapped_code == 23);
    } else {
      FUZZ_CHECK(again.mapped_code == decoded.mapped_code);
    }
    FUZZ_CHECK(again.turbo_speed == decoded.turbo_speed);
    FUZZ_CHECK(again.turbo_on == decoded.turbo_on);
  }
  // Whatever a key holds (an import can bring anything), its record decodes to a valid key.
  if (size >= 9) {
    KeySetting key;
    key.mapped_code = static_cast<int32_t>(data[0] | data[1] << 8 | data[2] << 16 | uint32_t(data[3]) << 24);
    key.turbo_speed = static_cast<int32_t>(data[4] | data[5] << 8 | data[6] << 16 | uint32_t(data[7]) << 24);
    key.turbo_on = data[8] & 1;
    uint8_t record[4];
    EncodeKeyRecord(key, record);
    const KeyRecord sent = DecodeKeyRecord(record);
    FUZZ_CHECK(sent.mapped_code >= 0 && sent.mapped_code < kKeyCount);
    FUZZ_CHECK(sent.turbo_speed >= 20 && sent.turbo_speed <= 100);
  }
  return 0;
}
