// Profile names are bytes of a narrow code page, as the board and the export file hold them,
// with no mark of which: the code page of the interface language, as a system in that language
// uses. Traditional Chinese CP950, Simplified Chinese CP936, Japanese CP932, Korean CP949, the
// Western languages Windows-1252. The window, the command line, backups and profile files all
// convert through these functions.
#pragma once

#include <string>

// ui_language: a Language (config/ui_language.h); unknown numbers give Windows-1252.
const char* NarrowCodePageName(int ui_language);  // glibc iconv's name: "CP950", "WINDOWS-1252"

// Narrow bytes -> UTF-8 text for display. Bytes the code page cannot map become U+FFFD.
std::string NarrowToUtf8(const std::string& bytes, int ui_language);

// UTF-8 text -> narrow bytes. Characters the code page lacks become '?'.
std::string Utf8ToNarrow(const std::string& utf8, int ui_language);

// Slot label text: names of 10 bytes or more become their first 8 bytes and "...";
// the cut moves back one byte rather than split a double-byte character.
std::string ShortProfileName(const std::string& bytes, int ui_language);
