/*
 * Searches the rule folders in order of precedence and stops at the first entry found.
 */
#include "udev_rule.h"

#include <filesystem>
#include <system_error>

const std::vector<std::string>& UdevRuleFolders() {
  static const std::vector<std::string> folders = {"/etc/udev/rules.d", "/usr/lib/udev/rules.d"};
  return folders;
}

std::string FindUdevRule(const std::vector<std::string>& folders) {
  namespace fs = std::filesystem;
  for (const std::string& folder : folders) {
    const fs::path rule = fs::path(folder) / kUdevRuleFileName;
    std::error_code error;
    // symlink_status looks at the link itself, so even a dangling link ends the search here, with
    // an empty result from the next line.
    if (!fs::exists(fs::symlink_status(rule, error))) continue;
    return fs::is_regular_file(rule, error) ? rule.string() : std::string();
  }
  return {};
}
