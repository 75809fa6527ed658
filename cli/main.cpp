// korvo-tavrel-cli: the board from the command line.
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "cli/cli.h"
#include "config/profile_library.h"
#include "config/ui_language.h"
#include "config/user_folder.h"
#include "device/board_lock.h"
#include "device/demo_board.h"
#include "device/game_record.h"
#include "device/hid_transport.h"
#include "device/hotplug.h"
#include "device/window_link.h"

namespace {

// The one kind of object a signal handler may portably write. The rest of the program sees it
// through context.stop.
volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) { interrupted = 1; }

// Only watch and autoswitch catch Ctrl+C (autoswitch SIGTERM too); every other command ends at once, as a command line program does.
void CatchInterrupt() {
  // The empty braces leave sa_flags at 0, so SA_RESTART is off: a blocking call that the signal
  // interrupts can return with EINTR instead of being restarted unseen.
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<Transport> transport = MakeHidTransport();
  RealClock clock;

  // The context holds plain pointers, so the transport and the clock are declared before it and
  // stay alive until RunCli has returned.
  CliContext context;
  context.transport = transport.get();
  context.clock = &clock;
  context.out = &std::cout;
  context.err = &std::cerr;
  context.in = &std::cin;
  context.lock_board = true;
  context.demo_board_path = DefaultDemoBoardPath();
  context.ui_language = UiLanguageFromEnvironment();
  // Judged by standard error, so sending standard output to a file does not turn progress off.
  context.progress = ::isatty(STDERR_FILENO) == 1;
  context.stop = &interrupted;
  context.catch_interrupt = CatchInterrupt;
  context.config_folder = UserConfigFolder();
  context.library_folder = ProfileLibraryFolder();
  const PrivateFolder folder = OpenPrivateFolder(std::getenv("XDG_RUNTIME_DIR"));
  // Without a private folder the four paths keep the context's initial values; the folder's error
  // is handed on either way.
  if (!folder.path.empty()) {
    context.window_socket = WindowSocketPath(folder.path);
    context.demo_window_socket = WindowSocketPath(folder.path, kDemoWindowInstanceName);
    context.game_record = folder.path + "/" + kGameRecordFileName;
    context.demo_game_record = folder.path + "/" + kDemoGameRecordFileName;
  }
  context.private_folder_error = folder.error;
  context.make_hotplug = MakeUdevHotplugSource;
  return RunCli(argc, argv, context);
}
