#include "codepage.h"
// Placeholder until the code page conversion lands.
const char* NarrowCodePageName(int ui_language) { return ui_language == 1 ? "CP950" : "WINDOWS-1252"; }
std::string NarrowToUtf8(const std::string& bytes, int) { return bytes; }
std::string Utf8ToNarrow(const std::string& utf8, int) { return utf8; }
std::string ShortProfileName(const std::string& bytes, int) { return bytes.size() >= 10 ? bytes.substr(0, 8) + "..." : bytes; }
