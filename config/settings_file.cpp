#include "key_data.h"
// Placeholder until the settings file lands.
void Tavrel_Key_Data::ReadSettings(const std::string& path) { setting_path = path; }
bool Tavrel_Key_Data::WriteProfileIndex() { return false; }
bool Tavrel_Key_Data::WriteConsoleSelect() { return false; }
bool Tavrel_Key_Data::WriteLayoutPositions() { return false; }
