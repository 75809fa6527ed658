/*
 * Checks the starting values of the settings model and the agreement of the fixed tables about
 * keys. The tables share the key code as their index, so a change for one code usually has to be
 * made in several of them together. The model tests need no file: they look at a newly built
 * object.
 */
#include <gtest/gtest.h>

#include "config/key_data.h"
#include "config/tables.h"

TEST(ModelDefaults, ProfilesKeysAndLayouts) {
  const Tavrel_Key_Data model;
  EXPECT_EQ(model.console_type, 0);
  EXPECT_EQ(model.profile_index, 0);
  EXPECT_EQ(model.button_layout_type, 0);
  EXPECT_EQ(model.turbo_speed, 0);
  EXPECT_TRUE(model.setting_path.empty());
  for (const ConsoleStatus& console : model.console_status) {
    for (int p = 0; p < kProfileCount; ++p) {
      const ProfileStatus& profile = console.profile_status[p];
      EXPECT_EQ(profile.profile_name, "Config " + std::to_string(p + 1));
      EXPECT_EQ(profile.turbo_speed, 0);
      for (int k = 0; k < kKeyCount; ++k) {
        EXPECT_EQ(profile.keys[k], (KeySetting{k, k, 0, false, false})) << "key " << k;
      }
    }
  }
  EXPECT_EQ(model.layout_positions, DefaultLayoutPositions);
  // The draft and the edit keys start value-initialised, unlike layout_positions, which starts as
  // a copy of the default table.
  EXPECT_EQ(model.layout_draft, (std::array<LayoutPositions, kLayoutCount>{}));
  EXPECT_EQ(model.edit_keys, (std::array<KeySetting, kKeyCount>{}));
}

TEST(ModelDefaults, CurrentProfileFollowsSelection) {
  Tavrel_Key_Data model;
  model.console_type = 2;
  model.profile_index = 3;
  // Addresses are compared, so CurrentProfile must refer to the stored profile itself and not to a
  // copy.
  EXPECT_EQ(&model.CurrentProfile(), &model.console_status[2].profile_status[3]);
}

// Every code with a settings key stem has a picture and a default position on the
// page in both layouts; the others have neither.
TEST(Tables, StemsPicturesAndDefaultsAgree) {
  int with_stem = 0;
  for (int code = 0; code < kKeyCount; ++code) {
    const bool stem = !SettingsKeyStems[code].empty();
    EXPECT_EQ(stem, HasOwnPicture(code)) << code;
    EXPECT_EQ(stem, ButtonPictureNames[code] != "PNG_BUTTON_NULL") << code;
    EXPECT_EQ(ButtonMarkPictureNames[code], std::string(ButtonPictureNames[code]) + "_MARK");
    EXPECT_EQ(RemapSetMarkPictureNames[code], std::string(RemapSetPictureNames[code]) + "_MARK");
    for (const LayoutPositions& layout : DefaultLayoutPositions) {
      // Position{} marks a code without a place on the page, so a real button cannot have that
      // value as its default.
      EXPECT_EQ(stem, layout[code] != Position{}) << code;
    }
    // Adds 1 for true. The fixed total catches a button added or dropped in all tables alike,
    // which the comparisons above would let pass.
    with_stem += stem;
  }
  EXPECT_EQ(with_stem, 14);
  EXPECT_EQ(RemapSetPictureNames[23], "PNG_REMAP_SET_DEFAULT");
}

TEST(Tables, LayoutsDifferOnlyInTheDirections) {
  for (int code = 0; code < kKeyCount; ++code) {
    const bool direction = code >= 4 && code <= 7;
    // Works both ways: codes 4 to 7 must each differ between the layouts, and the rest must be
    // equal.
    EXPECT_EQ(direction, DefaultLayoutPositions[0][code] != DefaultLayoutPositions[1][code]) << code;
  }
}
