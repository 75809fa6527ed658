// Profile names are bytes of a narrow code page, as the board and the export file
// hold them: code page 950 for the Traditional Chinese interface, Windows-1252 otherwise.
#pragma once

#include <string>

// UiLanguage: 1 Traditional Chinese, anything else English.
const char* NarrowCodePageName(int ui_language);  // "CP950" or "WINDOWS-1252" (glibc iconv names)

// Narrow bytes -> UTF-8 text for display. Bytes the code page cannot map become U+FFFD.
std::string NarrowToUtf8(const std::string& bytes, int ui_language);

// UTF-8 text -> narrow bytes. Characters the code page lacks become '?'.
std::string Utf8ToNarrow(const std::string& utf8, int ui_language);

// Slot label text: names of 10 bytes or more become their first 8 bytes and "...";
// the cut moves back one byte rather than split a double-byte character.
std::string ShortProfileName(const std::string& bytes, int ui_language);

// The longest prefix of at most `limit` bytes made of whole characters of the code page: a
// double-byte character the limit would split, or a lead byte without its trail byte, is left out.
std::string WholeCharacters(const std::string& bytes, size_t limit, int ui_language);
