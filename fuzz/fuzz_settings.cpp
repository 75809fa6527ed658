// The settings file: the input is setting.ini. Whatever it holds, the selections come out in
// their ranges and every key picture keeps at least one pixel on the page.
#include <cstddef>
#include <cstdint>

#include "config/key_data.h"
#include "fuzz_support.h"

namespace {
constexpr int kPageWidth = 1024;
constexpr int kPageHeight = 768;
constexpr int kPictureWidth = 76;
constexpr int kPictureHeight = 78;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static MemFile file;
  const std::string& path = file.Put(data, size);
  Tavrel_Key_Data model;
  model.console_type = 2;
  model.profile_index = 3;
  model.button_layout_type = 1;
  const Tavrel_Key_Data before = model;
  model.ReadSettings(path);
  FUZZ_CHECK(model.console_type >= 0 && model.console_type < kConsoleCount);
  FUZZ_CHECK(model.profile_index >= 0 && model.profile_index < kProfileCount);
  FUZZ_CHECK(model.button_layout_type >= 0 && model.button_layout_type < kLayoutCount);
  for (const LayoutPositions& layout : model.layout_positions)
    for (const Position& p : layout) {
      FUZZ_CHECK(p.x > -kPictureWidth && p.x < kPageWidth);
      FUZZ_CHECK(p.y > -kPictureHeight && p.y < kPageHeight);
    }
  FUZZ_CHECK(model.setting_path == path);
  for (int c = 0; c < kConsoleCount; ++c)
    for (int p = 0; p < kProfileCount; ++p)
      FUZZ_CHECK(model.console_status[c].profile_status[p] == before.console_status[c].profile_status[p]);
  FUZZ_CHECK(model.layout_draft == before.layout_draft && model.edit_keys == before.edit_keys);
  return 0;
}
