// korvo-tavrel-demo: the tool against a simulated board, for trying it without hardware.
// The board is present from the start, holds a few remapped keys, turbo keys and named
// profiles, and "presses" keys now and then so the live view moves.
// F12 unplugs the simulated board, and plugs it in again on the next press. F11 makes it stop
// answering configuration requests (reads, writes, slot selections), and answer again on the
// next press, to show what the tool tells when a board fails.
// Settings are kept in the current directory, as the real tool does.
#include <QDir>
#include <QShortcut>
#include <QTimer>

#include "app/application.h"
#include "app/form1.h"
#include "app/single_instance.h"
#include "config/codepage.h"
#include "device/sim_board.h"

namespace {

void FillBoard(SimulatedBoard& board, int ui_language) {
  board.SetKey(8, 4, 14, false, 20);  // Xbox Original, profile 1: key 4 sends function 14
  board.SetKey(8, 5, 4, false, 20);
  board.SetKey(8, 10, 22, false, 20);  // no function
  for (int key : {0, 1, 6}) board.SetKey(8, key, key, true, 50);
  board.SetKey(9, 2, 2, true, 50);
  board.SetName(8, Utf8ToNarrow("Street", ui_language));
  board.SetName(9, Utf8ToNarrow("Tekken 8", ui_language));
  // A name in the code page of the interface language, as a board set up on that system holds it.
  board.SetName(10, Utf8ToNarrow(ui_language == 1 ? "格鬥" : "Versus", ui_language));
  board.SetName(0, Utf8ToNarrow("Street", ui_language));
}

// Held-key masks played in a loop, one step per tick.
constexpr uint32_t kPressPattern[] = {
    0, 1u << 0, 1u << 0, (1u << 0) | (1u << 4), 1u << 4, 0, 0, 1u << 6, 1u << 6, (1u << 6) | (1u << 1), 0, 0, 0,
};

}  // namespace

int main(int argc, char** argv) {
  KorvoApplication app(argc, argv);
  QApplication::setApplicationName("Korvo_Tavrel_Demo");
  QGuiApplication::setDesktopFileName(KORVO_APP_ID);

  SingleInstance instance("Korvo_Tavrel_Demo");
  if (instance.NotifyRunning(qgetenv("XDG_ACTIVATION_TOKEN"))) return 0;
  instance.Listen();

  const int ui_language = DetectUiLanguage();
  SimulatedBoard board;
  FillBoard(board, ui_language);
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

  TForm1 form(env);
  instance.SetWindow(&form);
  board.on_hotplug = [&form](const HotplugEvent& e) {
    QTimer::singleShot(0, &form, [&form, e] { form.OnDeviceChange(e.event, e.device_type); });
  };
  auto* plug = new QShortcut(QKeySequence(Qt::Key_F12), &form);
  plug->setContext(Qt::ApplicationShortcut);
  QObject::connect(plug, &QShortcut::activated, &form, [&board] { board.present() ? board.Unplug() : board.Plug(); });
  auto* mute = new QShortcut(QKeySequence(Qt::Key_F11), &form);
  mute->setContext(Qt::ApplicationShortcut);
  QObject::connect(mute, &QShortcut::activated, &form, [&board] {
    if (board.ignores) {
      board.ignores = nullptr;
    } else {
      board.ignores = [](const Frame& request) { return request[1] == ConfigCommand; };
    }
  });

  QTimer presses;
  size_t step = 0;
  QObject::connect(&presses, &QTimer::timeout, [&board, &step] {
    board.held_keys = kPressPattern[step++ % std::size(kPressPattern)];
  });
  presses.start(150);

  form.FormCreate();
  form.show();
  app.exec();
  board.on_hotplug = nullptr;
  return 0;
}
