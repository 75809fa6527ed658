// korvo-tavrel-demo: the tool against a simulated board, for trying it without hardware.
// The board is present from the start, holds a few remapped keys, turbo keys and named
// profiles, and "presses" keys now and then so the live view moves.
// F12 unplugs the simulated board, and plugs it in again on the next press. F11 makes it stop
// answering configuration requests (reads, writes, slot selections), and answer again on the
// next press, to show what the tool tells when a board fails.
// Settings are kept in the current directory, as the real tool does. The board's profiles are
// the ones korvo-tavrel-cli --demo keeps for the session, and the demo window takes that
// program's slot requests on a socket of its own in the user's private folder, and follows a
// record of running games of its own, as the real window does: "--demo run" shows in the window.
#include <QDir>
#include <QShortcut>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/application.h"
#include "app/main_window.h"
#include "app/single_instance.h"
#include "device/demo_board.h"
#include "device/game_record.h"
#include "device/sim_board.h"

int main(int argc, char** argv) {
  KorvoApplication app(argc, argv);
  QApplication::setApplicationName("Korvo_Tavrel_Demo");
  QGuiApplication::setDesktopFileName(KORVO_APP_ID);

  const PrivateFolder folder = OpenPrivateFolder(std::getenv("XDG_RUNTIME_DIR"));
  if (!folder.error.empty()) {
    std::fprintf(stderr, "korvo-tavrel-demo: %s korvo-tavrel-cli --demo cannot reach the window.\n", folder.error.c_str());
  }
  SingleInstance instance(folder.path, kDemoWindowInstanceName);  // korvo-tavrel-cli --demo reaches the window there
  if (instance.NotifyRunning(qgetenv("XDG_ACTIVATION_TOKEN"))) return 0;
  instance.Listen();

  const Language ui_language = DetectUiLanguage();
  InstallQtTranslations(ui_language);
  SimulatedBoard board;
  const std::string kept = DefaultDemoBoardPath();
  if (kept.empty() || !LoadBoardContent(board, kept)) FillDemoBoard(board, ui_language);
  board.record_requests = false;  // the demo runs for hours; nobody reads the frames
  std::unique_ptr<Transport> transport = board.MakeTransport();
  RealClock clock;
  std::unique_ptr<Dialogs> dialogs = MakeQtDialogs();

  Environment env;
  env.transport = transport.get();
  env.clock = &clock;
  env.dialogs = dialogs.get();
  env.ui_language = ui_language;
  env.start_directory = QDir::currentPath();
  if (!folder.path.empty()) env.game_record_path = folder.path + "/" + kDemoGameRecordFileName;

  MainWindow window(env);
  instance.SetWindow(&window);
  instance.SetRequestHandler(
      [&window](const WindowRequest& request, WindowAsker asker) { window.TakeSwitchRequest(request, std::move(asker)); });
  instance.SetAskerGoneHandler([&window](int asker) { window.DropSwitchRequest(asker); });
  board.on_hotplug = [&window](const HotplugEvent& e) {
    QTimer::singleShot(0, &window, [&window, e] { window.OnHotplug(e); });
  };
  auto* plug = new QShortcut(QKeySequence(Qt::Key_F12), &window);
  plug->setContext(Qt::ApplicationShortcut);
  QObject::connect(plug, &QShortcut::activated, &window, [&board] { board.present() ? board.Unplug() : board.Plug(); });
  auto* mute = new QShortcut(QKeySequence(Qt::Key_F11), &window);
  mute->setContext(Qt::ApplicationShortcut);
  QObject::connect(mute, &QShortcut::activated, &window, [&board] {
    if (board.ignores) {
      board.ignores = nullptr;
    } else {
      board.ignores = [](const Frame& request) { return request[1] == ConfigCommand; };
    }
  });

  QTimer presses;
  size_t step = 0;
  QObject::connect(&presses, &QTimer::timeout, [&board, &step] {
    board.held_keys = DemoHeldKeys(step++);
  });
  presses.start(150);

  window.Start();
  window.show();
  app.exec();
  board.on_hotplug = nullptr;
  if (!kept.empty() && !SaveBoardContent(board, kept)) {
    std::fprintf(stderr, "korvo-tavrel-demo: cannot keep the demo board in %s: %s\n", kept.c_str(), std::strerror(errno));
  }
  return 0;
}
