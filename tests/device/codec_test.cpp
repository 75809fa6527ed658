// Key records and name fields: the byte forms the board stores.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "device/commands.h"

namespace {

using Bytes4 = std::array<uint8_t, 4>;

struct DecodeRow {
  Bytes4 record;
  int code;
  bool turbo;
  int speed;
};

TEST(KeyRecord, DecodesMaskTurboAndSpeed) {
  const DecodeRow rows[] = {
      {{0x01, 0x00, 0x00, 0x64}, 0, false, 100},
      {{0x00, 0x10, 0x80, 0x32}, 12, true, 50},
      {{0x00, 0x00, 0x80, 0x14}, 23, true, 20},   // the turbo flag alone reads as code 23
      {{0x00, 0x00, 0x00, 0x05}, 22, false, 20},  // no bit: no function; speed below range
      {{0x0C, 0x01, 0x00, 0x13}, 2, false, 20},   // several bits: the lowest wins
      {{0x00, 0x00, 0x40, 0x65}, 22, false, 20},  // bit 22; speed 101 is out of range
      {{0x00, 0x00, 0x01, 0xFF}, 16, false, 20},
      {{0x00, 0x80, 0x00, 0x00}, 15, false, 20},
  };
  for (const auto& row : rows) {
    const KeyRecord decoded = DecodeKeyRecord(row.record.data());
    EXPECT_EQ(decoded.mapped_code, row.code) << int(row.record[0]) << "," << int(row.record[1]);
    EXPECT_EQ(decoded.turbo_on, row.turbo);
    EXPECT_EQ(decoded.turbo_speed, row.speed);
  }
}

struct EncodeRow {
  int code;
  bool turbo;
  int speed;
  Bytes4 record;
};

TEST(KeyRecord, EncodesOneBitAndClampsWhatTheBoardCannotHold) {
  const EncodeRow rows[] = {
      {14, true, 33, {0x00, 0x40, 0x80, 0x21}},
      {22, false, 20, {0x00, 0x00, 0x00, 0x14}},
      {0, false, 100, {0x01, 0x00, 0x00, 0x64}},
      {23, false, 25, {0x00, 0x00, 0x80, 0x19}},  // code 23 shares the turbo bit
      {7, false, 50, {0x80, 0x00, 0x00, 0x32}},
      {24, false, 50, {0x00, 0x00, 0x00, 0x32}},   // unknown codes go out as no function
      {-1, true, 50, {0x00, 0x00, 0x80, 0x32}},
      {300, false, 50, {0x00, 0x00, 0x00, 0x32}},
      {5, false, 19, {0x20, 0x00, 0x00, 0x14}},    // speeds outside 20..100 go out as 20
      {5, false, 101, {0x20, 0x00, 0x00, 0x14}},
      {5, false, 0, {0x20, 0x00, 0x00, 0x14}},
      {5, false, 356, {0x20, 0x00, 0x00, 0x14}},   // not its low 8 bits (0x64)
  };
  for (const auto& row : rows) {
    KeySetting key;
    key.mapped_code = row.code;
    key.turbo_on = row.turbo;
    key.turbo_speed = row.speed;
    Bytes4 record{0xAA, 0xAA, 0xAA, 0xAA};
    EncodeKeyRecord(key, record.data());
    EXPECT_EQ(record, row.record) << "code " << row.code << " speed " << row.speed;
  }
}

TEST(KeyRecord, EveryValidSettingSurvivesARoundTrip) {
  for (int code = 0; code < 23; ++code) {
    for (int speed : {20, 25, 33, 50, 100}) {
      KeySetting key;
      key.mapped_code = code;
      key.turbo_speed = speed;
      // No function with turbo on has only bit 23 set and reads back as code 23.
      key.turbo_on = code % 2 == 0 && code != kNoFunction;
      Bytes4 record{};
      EncodeKeyRecord(key, record.data());
      const KeyRecord back = DecodeKeyRecord(record.data());
      EXPECT_EQ(back.mapped_code, code);
      EXPECT_EQ(back.turbo_speed, speed);
      EXPECT_EQ(back.turbo_on, key.turbo_on);
    }
  }
}

std::array<uint8_t, 32> Field(const std::string& head, uint8_t fill) {
  std::array<uint8_t, 32> field;
  field.fill(fill);
  std::copy(head.begin(), head.end(), field.begin());
  return field;
}

TEST(NameField, WritesBytesThenFFUpTo32) {
  std::array<uint8_t, 32> field{};
  EncodeNameField("ABC", field.data());
  EXPECT_EQ(field, Field("ABC", 0xFF));

  EncodeNameField("", field.data());
  EXPECT_EQ(field, Field("", 0xFF));

  const std::string forty(40, 'x');
  EncodeNameField(forty, field.data());
  EXPECT_EQ(field, Field(std::string(32, 'x'), 0xFF));
}

TEST(NameField, ReadsUpToTheFirst00OrFF) {
  EXPECT_EQ(DecodeNameField(Field("Fight", 0xFF).data()), "Fight");
  EXPECT_EQ(DecodeNameField(Field("Fight", 0x00).data()), "Fight");
  auto mixed = Field("AB", 0x41);
  mixed[2] = 0x00;
  mixed[5] = 0xFF;
  EXPECT_EQ(DecodeNameField(mixed.data()), "AB");
  EXPECT_EQ(DecodeNameField(Field("", 0xFF).data()), "");
  EXPECT_EQ(DecodeNameField(Field("", 0x00).data()), "");
  const std::string full = "0123456789abcdef0123456789ABCDEF";
  EXPECT_EQ(DecodeNameField(Field(full, 0xFF).data()), full);  // 32 bytes, no terminator
  // Bytes of the narrow code page pass through unchanged.
  const std::string big5 = "\xA4\xA4\xA4\xE5";
  EXPECT_EQ(DecodeNameField(Field(big5, 0xFF).data()), big5);
}

}  // namespace
