/*
 * Checks the conversion between UTF-8 and the code page that belongs to each interface language,
 * in both directions, and two uses of it for profile names: shortening for display and turning
 * text into board bytes. Expected bytes are spelled out as hex escapes, so they do not lean on the
 * functions being tested. Utf8ToNarrow puts a question mark where a character does not fit, while
 * NameToBytes leaves it out and lists it; the cases hold the two apart.
 */
#include <gtest/gtest.h>

#include <vector>

#include "config/codepage.h"
#include "config/ui_language.h"

namespace {
constexpr int kChinese = kTraditionalChinese;
}  // namespace

TEST(CodePage, NamesOfTheConversions) {
  EXPECT_STREQ(NarrowCodePageName(kChinese), "CP950");
  EXPECT_STREQ(NarrowCodePageName(kEnglish), "WINDOWS-1252");
  EXPECT_STREQ(NarrowCodePageName(0), "WINDOWS-1252");
}

TEST(CodePage, RoundTrips) {
  struct Case {
    int language;
    std::string utf8;
    std::string narrow;
  };
  // A hex escape swallows every hex digit after it, so a letter or digit that follows one is
  // escaped too: \x61 is the "a" of "Ñandú" and \x35 the "5" of "€5".
  const Case cases[] = {
      {kChinese, "設定一", "\xB3\x5D\xA9\x77\xA4\x40"},
      {kChinese, "Pro 連發", "Pro \xB3\x73\xB5\x6F"},
      {kEnglish, "Café Ñandú", "Caf\xE9 \xD1\x61nd\xFA"},
      {kEnglish, "€5", "\x80\x35"},
      {kEnglish, "Config 1", "Config 1"},
      {kChinese, "", ""},
      {kSimplifiedChinese, "街霸 六", "\xBD\xD6\xB0\xD4 \xC1\xF9"},
      // trail bytes 0x80..0xA0, which only code page 936 (GBK) has beside GB2312's
      {kSimplifiedChinese, "亐丂仩牊", "\x81\x80\x81\x40\x81\xA0\xA0\x9F"},
      {kJapanese, "鉄拳", "\x93\x53\x8C\x9D"},
      {kJapanese, "ｽﾄﾘｰﾄ 6", "\xBD\xC4\xD8\xB0\xC4 6"},
      {kKorean, "철권 8", "\xC3\xB6\xB1\xC7 8"},
      {kKorean, "똠", "\x8C\x63"},  // outside EUC-KR: only code page 949 has it
      {kSpanish, "Acción", "Acci\xF3n"},
      {kBrazilianPortuguese, "Ação", "A\xE7\xE3o"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    // Both directions can be compared because each character in these cases exists in its code
    // page; a replaced one would not come back.
    EXPECT_EQ(Utf8ToNarrow(c.utf8, c.language), c.narrow);
    EXPECT_EQ(NarrowToUtf8(c.narrow, c.language), c.utf8);
  }
}

TEST(CodePage, SixteenChineseCharactersFillTheNameField) {
  const std::string name = "中文名稱測試設定檔案一二三四五六";
  const std::string narrow = Utf8ToNarrow(name, kChinese);
  EXPECT_EQ(narrow.size(), 32u);
  EXPECT_EQ(NarrowToUtf8(narrow, kChinese), name);
}

// Conversion goes on past a bad character.
TEST(CodePage, BadCharactersAreReplacedOneByOne) {
  // One question mark stands for a whole character, not for each of its UTF-8 bytes: three bytes
  // here, four for the emoji below.
  EXPECT_EQ(Utf8ToNarrow("A日B", kEnglish), "A?B");
  EXPECT_EQ(Utf8ToNarrow("中😀文", kChinese), "\xA4\xA4?\xA4\xE5");
  EXPECT_EQ(Utf8ToNarrow("x\xE4y", kEnglish), "x?y") << "broken UTF-8 costs only itself";
  EXPECT_EQ(NarrowToUtf8("a\x81z", kEnglish), "a\uFFFDz");
  EXPECT_EQ(NarrowToUtf8("ab\xA4", kChinese), "ab\uFFFD") << "a lead byte cut off at the end";
  // substr(3) skips the three bytes U+FFFD takes in UTF-8. The pair after 0xFF must still be read
  // as one character.
  EXPECT_EQ(NarrowToUtf8("\xFF\xA4\xA4", kChinese).substr(3), "中");
}

TEST(ShortName, CutsLongNamesAtACharacterBoundary) {
  struct Case {
    int language;
    std::string name;
    std::string shown;
  };
  // Lengths are in bytes. Nine bytes stay as they are; from ten on, the name keeps the whole
  // characters that fit in eight and gets three dots. With one ASCII letter before double-byte
  // characters, 1 + 2 + 2 + 2 makes 7, and the next would reach 9, so the cut falls at 7.
  const Case cases[] = {
      {kEnglish, "123456789", "123456789"},
      {kEnglish, "1234567890", "12345678..."},
      {kEnglish, "Config 1", "Config 1"},
      {kChinese, "123456789", "123456789"},
      {kChinese, "1234567890", "12345678..."},
      // five double-byte characters: the fifth would straddle byte 8
      {kChinese, "\xA4\xA4\xA4\xE5\xA6\x57\xBA\xD9\xB4\xFA", "\xA4\xA4\xA4\xE5\xA6\x57\xBA\xD9..."},
      {kChinese, "a\xA4\xA4\xA4\xE5\xA6\x57\xBA\xD9\xB4\xFA", "a\xA4\xA4\xA4\xE5\xA6\x57..."},
      {kChinese, "abc\xA4\xA4\xA4\xE5\xA6\x57\xBA\xD9", "abc\xA4\xA4\xA4\xE5..."},
      // a trail byte in the ASCII range, as code page 932 and 936 have: still one character
      {kJapanese, "a\x93\x53\x8C\x9D\x93\x53\x8C\x9D\x93\x53", "a\x93\x53\x8C\x9D\x93\x53..."},
      {kSimplifiedChinese, "abc\xBD\xD6\xB0\xD4\x81\x40\xC1\xF9", "abc\xBD\xD6\xB0\xD4..."},
      {kKorean, "a\x8C\x63\x8C\x63\x8C\x63\x8C\x63\x8C\x63", "a\x8C\x63\x8C\x63\x8C\x63..."},
      // half-width katakana are single bytes in code page 932
      {kJapanese, "\xBD\xC4\xD8\xB0\xC4\xBD\xC4\xD8\xB0\xC4", "\xBD\xC4\xD8\xB0\xC4\xBD\xC4\xD8..."},
      {kSpanish, "\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9", "\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShortProfileName(c.name, c.language), c.shown);
  }
  EXPECT_EQ(NarrowToUtf8(ShortProfileName(Utf8ToNarrow("中文名稱測", kChinese), kChinese), kChinese), "中文名稱...");
}

TEST(CodePage, NameToBytesKeepsWhatTheBoardHoldsAndNamesTheRest) {
  struct Case {
    int language;
    std::string utf8;
    std::string bytes;
    std::vector<std::string> refused;
  };
  // The bytes still hold what did fit when something is refused, so a caller has to look at
  // `refused` as well. The length 3 is given because a plain literal would end at its zero byte.
  // Broken UTF-8 is listed as U+FFFD.
  const Case cases[] = {
      {kEnglish, "Café €5", "Caf\xE9 \x80\x35", {}},
      {kChinese, "設定一", "\xB3\x5D\xA9\x77\xA4\x40", {}},
      {kEnglish, "\x1b[31mRed", "\x1b[31mRed", {}},  // control characters are bytes like any other
      {kEnglish, "ÿ", "", {"ÿ"}},                   // 0xFF ends a name on the board
      {kEnglish, std::string("a\0b", 3), "ab", {std::string(1, '\0')}},
      {kEnglish, "格ÿ格", "", {"格", "ÿ"}},          // each character once, in order
      {kChinese, "Café", "Caf", {"é"}},
      {kEnglish, "bad \xC3 utf8", "bad  utf8", {"\xEF\xBF\xBD"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    const NameBytes name = NameToBytes(c.utf8, c.language);
    EXPECT_EQ(name.bytes, c.bytes);
    EXPECT_EQ(name.refused, c.refused);
  }
}
