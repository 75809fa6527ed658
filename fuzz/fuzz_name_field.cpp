// Profile name fields of the name answers: the decoded name is the bytes before the first
// 0x00 or 0xFF, never longer than the field, and survives a write and a read unchanged.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "config/key_data.h"
#include "device/commands.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint8_t field[kNameBytes];
  std::fill(field, field + kNameBytes, 0xA5);
  std::copy_n(data, std::min<size_t>(size, kNameBytes), field);
  const std::string name = DecodeNameField(field);
  FUZZ_CHECK(name.size() <= static_cast<size_t>(kNameBytes));
  for (char c : name) FUZZ_CHECK(c != '\0' && static_cast<uint8_t>(c) != 0xFF);
  if (name.size() < static_cast<size_t>(kNameBytes)) {
    const uint8_t end = field[name.size()];
    FUZZ_CHECK(end == 0x00 || end == 0xFF);
  }

  uint8_t written[kNameBytes];
  EncodeNameField(name, written);
  FUZZ_CHECK(DecodeNameField(written) == name);

  // A name of any length (the profile file and the name dialog give at most 32 and 16 bytes,
  // but nothing here relies on it) fills exactly the field.
  const std::string any(reinterpret_cast<const char*>(data), size);
  uint8_t out[kNameBytes + 1];
  out[kNameBytes] = 0x5A;
  EncodeNameField(any, out);
  FUZZ_CHECK(out[kNameBytes] == 0x5A);
  return 0;
}
