// Whole-board backup and restore from the main screen's menu, through the scripted dialogs,
// and the same files through the command line.
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "cli/cli.h"
#include "config/backup_file.h"
#include "window_fixture.h"

namespace {

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Key page and name writes to each slot since request `from`.
std::array<int, kSlotCount> WritesPerSlot(const SimulatedBoard& board, size_t from) {
  std::array<int, kSlotCount> writes{};
  for (const Frame& f : ConfigFrames(board, from))
    if (f[2] == kDirWrite && f[3] < kSlotCount) ++writes[f[3]];
  return writes;
}

void Fill(SimulatedBoard& board) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    board.SetName(slot, "Slot " + std::to_string(slot));
    board.SetKey(slot, 4, (slot + 5) % 22, slot % 3 == 0, 40 + slot);
  }
}

}  // namespace

class BoardBackupTest : public WindowFixture {
 public:
  void SetUp() override {
    WindowFixture::SetUp();
    Fill(board);
  }
  void Choose(const char* action) {
    probe().board_menu()->findChild<QAction*>(action)->trigger();
    QCoreApplication::processEvents();  // the menu's work runs once the menu has closed
    Settle();
  }
  QString Backup(const QString& name) {
    const QString path = folder.path() + "/" + name;
    dialogs.save_answers.push_back(path);
    Choose("Main_Menu_Backup");
    return path;
  }
  void Restore(const QString& path, bool confirm) {
    dialogs.open_answers.push_back(path);
    dialogs.confirm_answers.push_back(confirm);
    Choose("Main_Menu_Restore");
  }
  // The board's bytes: every record and name.
  std::pair<decltype(SimulatedBoard::records), decltype(SimulatedBoard::names)> Content() const {
    return {board.records, board.names};
  }
};

TEST_F(BoardBackupTest, BackupChangeRestoreWritesOnlyTheChangedSlotsAndTheBoardEqualsTheBackup) {
  StartOnMainScreen();
  const auto original = Content();
  const QString path = Backup("whole.json");
  ASSERT_EQ(dialogs.save_offers.size(), 1u);
  EXPECT_EQ(dialogs.save_offers[0].kind, FileKind::BoardBackup);
  EXPECT_TRUE(dialogs.save_offers[0].file_name.startsWith("korvo-backup-"));
  EXPECT_TRUE(dialogs.save_offers[0].file_name.endsWith(".json"));
  EXPECT_TRUE(ReadAll(path).contains("\"format\": \"korvo-arcade-backup\""));

  board.SetKey(5, 4, 0, true, 100);  // keys of 360/2
  board.SetName(11, "Changed");      // name of og/4
  StartOnMainScreen();               // the window reads the changed board
  const size_t from = board.requests.size();
  Restore(path, true);

  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_TRUE(dialogs.questions[0].contains("2 profile(s)")) << qPrintable(dialogs.questions[0]);
  EXPECT_TRUE(dialogs.questions[0].contains("Xbox 360 profile 2"));
  EXPECT_TRUE(dialogs.questions[0].contains("Xbox Original profile 4"));
  EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('|'));
  EXPECT_EQ(Content(), original);
  const std::array<int, kSlotCount> writes = WritesPerSlot(board, from);
  for (int slot = 0; slot < kSlotCount; ++slot)
    EXPECT_EQ(writes[slot], slot == 5 ? 3 : slot == 11 ? 1 : 0) << "slot " << slot;
  const std::vector<Frame> sent = ConfigFrames(board, from);
  const auto reads = std::count_if(sent.begin(), sent.end(), [](const Frame& f) { return f[2] == kDirRead; });
  EXPECT_EQ(reads, 2 * 4 + 2 * 4 + 1) << "each changed slot read, written and read back once; then the slot selection";
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(form->model().console_status[2].profile_status[3].profile_name, "Slot 11") << "the model is the board";
}

TEST_F(BoardBackupTest, ADeclinedConfirmationWritesNothing) {
  StartOnMainScreen();
  const QString path = Backup("whole.json");
  board.SetName(3, "Changed");
  StartOnMainScreen();
  const size_t from = board.requests.size();
  Restore(path, false);
  EXPECT_EQ(dialogs.questions.size(), 1);
  EXPECT_EQ(board.requests.size(), from);
  EXPECT_EQ(board.Name(3), "Changed");
}

TEST_F(BoardBackupTest, ARejectedFileWritesNothingAndSaysWhere) {
  StartOnMainScreen();
  const QString path = Backup("whole.json");
  board.SetName(3, "Changed");
  StartOnMainScreen();
  QByteArray text = ReadAll(path);
  const int speed = text.indexOf("\"speed\": ") + 9;  // the first key's speed digits
  ASSERT_GT(speed, 9);
  int end = speed;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  text.replace(speed, end - speed, "140");
  const QString bad = folder.path() + "/bad.json";
  QFile out(bad);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(text);
  out.close();

  const size_t from = board.requests.size();
  Restore(bad, true);
  EXPECT_TRUE(dialogs.questions.isEmpty());
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(dialogs.messages[0].contains("slot one/1")) << qPrintable(dialogs.messages[0]);
  EXPECT_TRUE(dialogs.messages[0].contains("140"));
  EXPECT_EQ(board.requests.size(), from);
}

TEST_F(BoardBackupTest, WritesThatStopBeingAcknowledgedHalfWayNameTheSlotsWritten) {
  StartOnMainScreen();
  const QString path = Backup("whole.json");
  for (int slot : {1, 6, 9}) board.SetName(slot, "Changed");
  StartOnMainScreen();
  int name_writes = 0;
  board.ignores = [&name_writes](const Frame& f) { return f[2] == kDirWrite && ++name_writes > 1; };
  Restore(path, true);

  ASSERT_EQ(dialogs.messages.size(), 1) << qPrintable(dialogs.messages.join('|'));
  EXPECT_EQ(dialogs.messages[0],
            "The board did not take the restore.\nWritten: Xbox One/Series X|S profile 2\n"
            "Not written: Xbox 360 profile 3, Xbox Original profile 2\nCheck the connection, then restore again.");
  EXPECT_EQ(board.Name(1), "Slot 1");
  EXPECT_EQ(board.Name(6), "Changed");
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(form->model().console_status[1].profile_status[2].profile_name, "Changed") << "the model is the board";
}

TEST_F(BoardBackupTest, BackupsOfTheWindowAndTheCommandLineRestoreThroughEachOther) {
  StartOnMainScreen();
  const auto original = Content();
  const QString from_window = Backup("window.json");

  // The command line restores the window's file onto a second board ...
  SimulatedBoard second;
  auto second_transport = second.MakeTransport();
  std::ostringstream out, err;
  CliContext cli;
  cli.transport = second_transport.get();
  cli.clock = &clock;
  cli.out = &out;
  cli.err = &err;
  cli.lock_path = (folder.path() + "/board.lock").toStdString();
  const std::string window_file = from_window.toStdString();
  const char* restore[] = {"korvo-tavrel-cli", "restore", window_file.c_str()};
  ASSERT_EQ(RunCli(3, restore, cli), 0) << err.str();
  EXPECT_EQ(second.records, board.records);

  // ... and backs it up, and the window restores that file onto its own board, changed meanwhile.
  const std::string cli_file = (folder.path() + "/cli.json").toStdString();
  const char* backup[] = {"korvo-tavrel-cli", "backup", cli_file.c_str()};
  ASSERT_EQ(RunCli(3, backup, cli), 0) << err.str();
  board.SetKey(0, 4, 1, false, 20);
  board.SetName(7, "Changed");
  StartOnMainScreen();
  Restore(QString::fromStdString(cli_file), true);
  EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('|'));
  EXPECT_EQ(Content(), original);
}

TEST_F(BoardBackupTest, BackupAndRestoreAreRefusedWhileAProfileIsNotRead) {
  board.ignores = [](const Frame& f) { return f[2] == kDirRead && f[3] == 7 && f[4] == 3; };  // 360/4's name
  StartOnMainScreen();
  ASSERT_EQ(dialogs.messages.size(), 1);
  Choose("Main_Menu_Backup");
  Choose("Main_Menu_Restore");
  EXPECT_TRUE(dialogs.save_offers.empty());
  EXPECT_TRUE(dialogs.open_folders.isEmpty());
  ASSERT_EQ(dialogs.messages.size(), 3);
  EXPECT_EQ(dialogs.messages[1], dialogs.messages[0]);
  EXPECT_EQ(dialogs.messages[2], dialogs.messages[0]);
}

TEST_F(BoardBackupTest, AboutTellsTheVersionTheSettingsFileAndTheBoard) {
  StartOnMainScreen();
  Choose("Main_Menu_About");
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(dialogs.messages[0].contains(KORVO_VERSION));
  EXPECT_TRUE(dialogs.messages[0].contains(SettingsPath()));
  EXPECT_TRUE(dialogs.messages[0].contains("Board: sim:korvo"));
  board.Unplug();
  Choose("Main_Menu_About");
  EXPECT_TRUE(dialogs.messages[1].contains("Permissions")) << qPrintable(dialogs.messages[1]);
}
