// korvo-tavrel: the configuration tool for the Korvo fight-stick board.
#include <QDir>
#include <cstdio>
#include <cstring>

#include "app/application.h"
#include "app/main_window.h"
#include "app/single_instance.h"
#include "device/hid_transport.h"

// Starts the window for the board, or hands over to one already running. An option it refuses ends
// the run with status 2 before any Qt object exists, and a second start ends with 0 once the first
// window has been notified. Otherwise the transport, clock, hotplug source and dialogs are built
// and passed to the window as raw pointers, the handlers for outside requests are set, and the
// event loop runs until the window closes.
int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--demo") == 0) {
      std::fprintf(stderr,
                   "korvo-tavrel: the window has no --demo; to try the tool without a board, run korvo-tavrel-demo.\n");
      return 2;
    }
  }
  KorvoApplication app(argc, argv);
  QApplication::setApplicationName("Korvo_Tavrel");
  QGuiApplication::setDesktopFileName(KORVO_APP_ID);

  SingleInstance instance(kWindowInstanceName);  // korvo-tavrel-cli reaches the window there
  if (instance.NotifyRunning(qgetenv("XDG_ACTIVATION_TOKEN"))) return 0;
  instance.Listen();  // says on stderr when it cannot, and the window starts without it

  std::unique_ptr<Transport> transport = MakeHidTransport();
  RealClock clock;
  std::unique_ptr<HotplugSource> hotplug = MakeUdevHotplugSource();
  const Language ui_language = DetectUiLanguage();
  // Needs the application object: without one the call returns null and installs nothing.
  InstallQtTranslations(ui_language);
  std::unique_ptr<Dialogs> dialogs = MakeQtDialogs();

  Environment env;
  env.transport = transport.get();
  env.clock = &clock;
  env.hotplug = hotplug.get();
  env.dialogs = dialogs.get();
  env.ui_language = ui_language;
  env.start_directory = QDir::currentPath();
  env.lock_board = true;

  // Declared after everything env points to, so it is destroyed before them.
  MainWindow window(env);
  instance.SetWindow(&window);
  instance.SetRequestHandler(
      [&window](const WindowRequest& request, WindowAsker asker) { window.TakeSwitchRequest(request, std::move(asker)); });
  instance.SetAskerGoneHandler([&window](int asker) { window.DropSwitchRequest(asker); });
  window.Start();
  // The status starts out as NotFound, so the test means something only after Start.
  if (window.board_status() == OpenStatus::NotFound) {  // not while another program holds the board
    std::fprintf(stderr,
                 "korvo-tavrel: no board found (USB %04x:%04x); the window shows how to connect it. "
                 "To try the tool without a board, run korvo-tavrel-demo "
                 "(./scripts/run --demo in the source folder).\n",
                 kBoardVendorId, kBoardProductId);
  }
  window.show();
  app.exec();
  return 0;
}
