#include "key_data.h"
// Placeholder until the profile file lands.
ProfileFileResult Tavrel_Key_Data::WriteProfileFile(const std::string&) const { return ProfileFileResult::CannotWrite; }
ProfileFileResult Tavrel_Key_Data::ReadProfileFile(const std::string&) { return ProfileFileResult::CannotOpen; }
