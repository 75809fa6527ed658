// Profile names are bytes of a narrow code page, as the board and the export file hold them,
// with no mark of which: the code page of the interface language, as a system in that language
// uses. Traditional Chinese CP950, Simplified Chinese CP936, Japanese CP932, Korean CP949, the
// Western languages Windows-1252. The window, the command line, backups and profile files all
// convert through these functions.
#pragma once

#include <string>
#include <vector>

// ui_language: a Language (config/ui_language.h); unknown numbers give Windows-1252.
const char* NarrowCodePageName(int ui_language);  // glibc iconv's name: "CP950", "WINDOWS-1252"

// Narrow bytes -> UTF-8 text for display. Bytes the code page cannot map become U+FFFD.
std::string NarrowToUtf8(const std::string& bytes, int ui_language);

// UTF-8 text -> narrow bytes. Characters the code page lacks become '?'.
std::string Utf8ToNarrow(const std::string& utf8, int ui_language);

// A name typed or read as text, as the board would hold it: its bytes, and the characters it
// cannot hold, each once in order of appearance (UTF-8; broken UTF-8 as U+FFFD). A character is
// refused when the code page lacks it or when one of its bytes ends a name on the board (0x00,
// 0xFF, such as "ÿ" in Windows-1252). The name is usable only when nothing was refused.
struct NameBytes {
  std::string bytes;
  std::vector<std::string> refused;
};
NameBytes NameToBytes(const std::string& utf8, int ui_language);
// The refused characters, each in quotes, one space between: "ÿ" "€"
std::string QuotedRefusals(const NameBytes& name);

// Slot label text: names of 10 bytes or more become their first 8 bytes and "...";
// the cut moves back one byte rather than split a double-byte character.
std::string ShortProfileName(const std::string& bytes, int ui_language);

// The longest prefix of at most `limit` bytes made of whole characters of the code page: a
// double-byte character the limit would split, or a lead byte without its trail byte, is left out.
std::string WholeCharacters(const std::string& bytes, size_t limit, int ui_language);
