#include "cli/users_choice.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "cli/game_switch.h"
#include "config/file_io.h"
#include "config/names.h"
#include "config/user_folder.h"
#include "device/process_scan.h"

namespace {

// The window's program, whose current folder holds its settings file.
constexpr char kWindowProgram[] = "korvo-tavrel";
constexpr size_t kChoiceFileLimit = 64;

std::string ChoiceFile(const Cli& cli) {
  return cli.context().config_folder + "/" + (cli.demo ? "demo-last-choice" : "last-choice");
}

// The folder an open window of the user's was started in; empty when none runs.
std::string WindowFolder(const Cli& cli) {
  if (cli.demo) return {};  // the demo board is none of the window's
  const CliContext& context = cli.context();
  const int window = FindProgram(context.proc_root, ProcessOwner(context), kWindowProgram);
  if (window == 0) return {};
  std::error_code error;
  const std::filesystem::path folder =
      std::filesystem::read_symlink(context.proc_root + "/" + std::to_string(window) + "/cwd", error);
  return error ? std::string() : folder.string();
}

}  // namespace

unsigned ProcessOwner(const CliContext& context) {
  return context.process_owner >= 0 ? static_cast<unsigned>(context.process_owner) : ::getuid();
}

std::string UsersSettingsFile(const Cli& cli) {
  const std::string window_folder = WindowFolder(cli);
  return window_folder.empty() ? SettingsFilePath(cli) : window_folder + "/" + kSettingsFileName;
}

int UsersChoice(const Cli& cli) {
  const std::string settings = UsersSettingsFile(cli);
  if (std::filesystem::is_regular_file(settings)) return ChosenSlot(settings);
  std::string remembered;
  if (ReadBoundedFile(ChoiceFile(cli), remembered, kChoiceFileLimit) == ReadStatus::Ok) {
    if (const std::optional<int> slot = ParseSlot(remembered.substr(0, remembered.find('\n')))) return *slot;
  }
  return ChosenSlot(settings);  // the window's defaults
}

void RememberChoice(const Cli& cli, int slot) {
  std::error_code error;
  std::filesystem::create_directories(cli.context().config_folder, error);
  ReplaceFileAtomically(ChoiceFile(cli), SlotName(slot) + "\n");  // a record only: a failure changes no switch
}
