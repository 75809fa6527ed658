/*
 * Finds the user's settings folder from the environment, and reads the chosen console and profile
 * back from a settings file as one slot number.
 */
#include "config/user_folder.h"

#include <cstdlib>

#include "config/key_data.h"
#include "config/tables.h"

namespace {

std::string AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // An empty variable fails this test too, since its first character is the terminator.
  if (value == nullptr || value[0] != '/') return {};
  return value;
}

}  // namespace

std::string UserConfigFolder() {
  const std::string config = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
  if (!config.empty()) return config + "/korvo-arcade";
  const std::string home = AbsoluteFromEnvironment("HOME");
  if (!home.empty()) return home + "/.config/korvo-arcade";
  return {};
}

int ChosenSlot(const std::string& settings_path) {
  Tavrel_Key_Data model;
  model.ReadSettings(settings_path);
  // ReadSettings has already turned out-of-range values into 0. Console 2 with profile 3 gives 2 *
  // 4 + 3 = 11.
  return SlotNumber(model.console_type, model.profile_index);
}
