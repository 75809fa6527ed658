// The live input answer: one send, one read; on success the held and output flags are the
// answer's bits, on failure nothing changes.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "config/key_data.h"
#include "device/commands.h"
#include "fuzz_support.h"

// Polls up to eight times against a link fed from the input, comparing the model with a copy taken
// before each poll, then polls once with no board.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ByteSource in(data, size);
  Tavrel_Key_Data model;
  model.console_type = in.Next() % kConsoleCount;
  model.profile_index = in.Next() % kProfileCount;
  DeviceChannel channel;
  auto owned = std::make_unique<FuzzLink>(in);
  // The reference stays good after the move below, which hands over the pointer and leaves the
  // FuzzLink where it is.
  FuzzLink& link = *owned;
  channel.board_handle = std::move(owned);

  for (int tick = 0; tick < 8 && !in.empty(); ++tick) {
    const Tavrel_Key_Data before = model;
    const int writes0 = link.writes, reads0 = link.reads;
    const bool ok = PollInputState(channel, model);
    FUZZ_CHECK(link.writes - writes0 == 1 && link.reads - reads0 == 1);
    const Frame& answer = channel.input_report;
    for (int c = 0; c < kConsoleCount; ++c)
      for (int p = 0; p < kProfileCount; ++p) {
        const bool current = c == model.console_type && p == model.profile_index;
        const ProfileStatus& now = model.console_status[c].profile_status[p];
        const ProfileStatus& was = before.console_status[c].profile_status[p];
        for (int k = 0; k < kKeyCount; ++k) {
          KeySetting expected = was.keys[k];
          // One bit per key, lowest bit first: key 10 is bit 2 of byte 38. Keys of the other
          // profiles must stay as they were.
          if (ok && current) expected.pressed = (answer[37 + k / 8] >> (k % 8)) & 1;
          FUZZ_CHECK(now.keys[k] == expected);
        }
        FUZZ_CHECK(now.profile_name == was.profile_name && now.turbo_speed == was.turbo_speed);
      }
    for (int k = 0; k < kKeyCount; ++k) {
      KeySetting expected = before.output_keys[k];
      // The output flags are packed the same way from byte 41, so key 10 is bit 2 of byte 42.
      if (ok) expected.pressed = (answer[41 + k / 8] >> (k % 8)) & 1;
      FUZZ_CHECK(model.output_keys[k] == expected);
    }
    // A poll may report success only for an answer with this header.
    if (ok) FUZZ_CHECK(answer[1] == 0xD2 && answer[2] == 0x80 && answer[3] == 0 && answer[4] == 0);
  }
  // Without a board a poll sends nothing and changes nothing.
  channel.board_handle.reset();
  // The channel has given up its link, so `link` must not be used from here on; the result and the
  // model are what is left to check.
  const Tavrel_Key_Data before = model;
  FUZZ_CHECK(!PollInputState(channel, model));
  FUZZ_CHECK(model.edit_keys == before.edit_keys && model.output_keys == before.output_keys);
  return 0;
}
