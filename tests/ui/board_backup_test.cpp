// Whole-board backup and restore from the main screen's menu, through the scripted dialogs,
// and the same files through the command line.
#include <sys/stat.h>

#include <QTest>
#include <QLabel>
#include <QAction>
#include <QElapsedTimer>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli.h"
#include "config/backup_file.h"
#include "ui/kit.h"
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

void WriteBytes(const QString& path, const std::string& bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(QByteArray::fromStdString(bytes));
}

void Fill(SimulatedBoard& board) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    board.SetName(slot, "Slot " + std::to_string(slot));
    board.SetKey(slot, 4, (slot + 5) % 22, slot % 3 == 0, 40 + slot);
  }
}


// The command line against a board, in the window's test: the exit code and what it printed.
struct CliRun {
  int code;
  std::string out;
  std::string err;
};
CliRun RunCommand(SimulatedBoard& board, CountingClock& clock, std::vector<std::string> args) {
  auto transport = board.MakeTransport();
  std::ostringstream out, err;
  CliContext cli;
  cli.transport = transport.get();
  cli.clock = &clock;
  cli.out = &out;
  cli.err = &err;
  cli.backup_date = "2026-01-02T03:04:05Z";
  std::vector<const char*> argv{"korvo-tavrel-cli"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  const int code = RunCli(static_cast<int>(argv.size()), argv.data(), cli);
  return {code, out.str(), err.str()};
}

// The slots of a backup file, without the date and version it was written with.
nlohmann::json SlotsOf(const QByteArray& text) { return nlohmann::json::parse(text.toStdString())["slots"]; }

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
  // A backup of the board, then profiles one/2, 360/3 and og/2 renamed "Changed" and read.
  QString BackUpThenRenameThree() {
    StartOnMainScreen();
    const QString path = Backup("whole.json");
    for (int slot : {1, 6, 9}) board.SetName(slot, "Changed");
    StartOnMainScreen();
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
  EXPECT_EQ(reads, 12 * 4 + 1 + 2 * 4 + 2 * 4 + 1)
      << "the whole board read and the slot selected again; each changed slot read, written and read back once; "
         "then the slot selection";
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(form->model().console_status[2].profile_status[3].profile_name, "Slot 11") << "the model is the board";
}

// A backup and a restore that succeed say so in a note on the main screen, which a screen reader
// hears whole, and which fades away.
TEST_F(BoardBackupTest, SuccessLeavesANoteThatFades) {
  StartOnMainScreen();
  auto* note = Find<QLabel>("Main_Label_Note");
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(note->isVisible());
  const QString path = Backup("whole.json");
  ASSERT_EQ(Page(), 2);
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->accessibleName(), "Backed up 12 profiles to " + path);
  EXPECT_EQ(note->textFormat(), Qt::PlainText);
  Grab("note_after_backup");

  board.SetName(11, "Changed");
  StartOnMainScreen();
  note = Find<QLabel>("Main_Label_Note");
  Restore(path, true);
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->accessibleName(), "Restored from the backup: Xbox Original profile 4");

  QElapsedTimer waited;
  waited.start();
  while (note->isVisible() && waited.elapsed() < 8000) QTest::qWait(50);
  EXPECT_FALSE(note->isVisible()) << "the note fades away";
}

// A file name that looks like markup is shown as it is, in the note and in its tooltip.
TEST_F(BoardBackupTest, TheNoteShowsAMarkupLikePathAsText) {
  StartOnMainScreen();
  Backup("<img src=x>.json");
  ASSERT_EQ(Page(), 2);
  auto* note = Find<QLabel>("Main_Label_Note");
  EXPECT_TRUE(note->text().contains("<img src=x>")) << qPrintable(note->text());
  EXPECT_TRUE(note->toolTip().contains("&lt;img src=x&gt;")) << qPrintable(note->toolTip());
  EXPECT_FALSE(note->toolTip().contains("<img")) << qPrintable(note->toolTip());
}

// A long note wraps, a path too long even so is shortened only in its middle, the note stays off
// the key pictures, and its tooltip (the whole text) can be reached: the note takes the mouse.
TEST_F(BoardBackupTest, ALongNoteWrapsClearOfTheKeys) {
  for (const auto& [language, shot] : {std::pair{6, "note_after_backup_es"}, std::pair{4, "note_after_backup_long_ja"}}) {
    StartOnMainScreen(0, 0, language);
    const QString deep = "Documents/Copias de seguridad";
    ASSERT_TRUE(QDir(folder.path()).mkpath(deep));
    const QString path = Backup(deep + "/tablero completo.json");
    ASSERT_EQ(Page(), 2);
    auto* note = Find<QLabel>("Main_Label_Note");
    ASSERT_TRUE(note->isVisible());
    EXPECT_TRUE(note->wordWrap());
    QString shown = note->text();
    shown.remove(QChar(0x200B));
    EXPECT_EQ(shown, note->accessibleName()) << "the whole text fits, wrapped";
    EXPECT_TRUE(note->accessibleName().contains(path));
    EXPECT_FALSE(note->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(note->toolTip().contains(path.section('/', -1)));
    const auto keys = form->findChildren<QWidget*>(QRegularExpression("^Main_Image_(D_|[ABXY]$|[LR][BT]$|[LR]SB$)"));
    EXPECT_EQ(keys.size(), 14);
    for (const QWidget* key : keys) {
      EXPECT_FALSE(note->geometry().intersects(key->geometry())) << qPrintable(key->objectName());
    }
    Grab(shot);
    form.reset();
  }
}

TEST_F(BoardBackupTest, ScreenshotOfTheNoteInJapanese) {
  StartOnMainScreen(0, 0, 4);
  const QString path = Backup("whole.json");
  EXPECT_EQ(Find<QLabel>("Main_Label_Note")->accessibleName(),
            QString::fromUtf8("12 個のプロファイルを %1 にバックアップしました").arg(path));
  Grab("note_after_backup_ja");
}

TEST_F(BoardBackupTest, ADeclinedConfirmationWritesNothing) {
  StartOnMainScreen();
  const QString path = Backup("whole.json");
  board.SetName(3, "Changed");
  StartOnMainScreen();
  const size_t from = board.requests.size();
  Restore(path, false);
  EXPECT_EQ(dialogs.questions.size(), 1);
  EXPECT_EQ(WritesPerSlot(board, from), (std::array<int, kSlotCount>{})) << "the board is read, never written";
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

// A function name of a million bytes, in a file under the cap, is quoted cut short: the window's
// message and the command line's sentence stay a few lines long.
TEST_F(BoardBackupTest, AMegabyteFunctionNameGivesAMessageOfBoundedSize) {
  StartOnMainScreen();
  const QString path = Backup("whole.json");
  QByteArray text = ReadAll(path);
  const QByteArray member = "\"function\": \"";
  const int start = text.indexOf(member) + member.size();
  ASSERT_GT(start, member.size());
  text.replace(start, text.indexOf('"', start) - start, QByteArray(1000000, 'Q'));
  ASSERT_LT(text.size(), 1 << 20);
  const QString bad = folder.path() + "/long.json";
  QFile out(bad);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(text);
  out.close();

  Restore(bad, true);
  ASSERT_EQ(dialogs.messages.size(), 1);
  const QString said = dialogs.messages[0];
  EXPECT_LT(said.size(), 400) << qPrintable(said.left(400));
  EXPECT_TRUE(said.contains("function \"" + QString(kQuotedChars, 'Q') + "\u2026\" is unknown")) << qPrintable(said);

  const CliRun cli = RunCommand(board, clock, {"restore", bad.toStdString()});
  EXPECT_EQ(cli.code, 2);
  EXPECT_LT(cli.err.size(), 400u) << cli.err.substr(0, 400);
  EXPECT_NE(cli.err.find("function \"" + std::string(kQuotedChars, 'Q') + "\xE2\x80\xA6\" is unknown"), std::string::npos)
      << cli.err;
}

// A FIFO, a device, a file beyond the cap and one of many members are each refused with one
// message at once: the event loop is never held on them.
TEST_F(BoardBackupTest, HostileFilesAreRefusedAtOnceWithOneMessage) {
  StartOnMainScreen();
  const QString fifo = folder.path() + "/fifo.json";
  ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  const QString zero = folder.path() + "/zero.json";
  ASSERT_TRUE(QFile::link("/dev/zero", zero));
  const QString huge = folder.path() + "/huge.json";
  QFile big(huge);
  ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(300 << 20));
  big.close();
  const QString members = folder.path() + "/members.json";
  QFile many(members);
  ASSERT_TRUE(many.open(QIODevice::WriteOnly));
  many.write("{");
  for (int i = 0; i < 70000; ++i) many.write(QByteArray("\"m") + QByteArray::number(i) + "\": 0, ");  // < 1 MiB
  many.write("\"format\": 1}");
  many.close();
  struct Case {
    QString path;
    QString said;
  };
  const Case cases[] = {
      {fifo, fifo + " is not a regular file, so it is not read."},
      {zero, zero + " is not a regular file, so it is not read."},
      {huge, huge + " is larger than 1 MiB, the limit for this kind of file, so it is not read."},
      {members, "This backup cannot be used: the file holds more than 16384 values, far more than a backup."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    dialogs.messages.clear();
    const size_t from = board.requests.size();
    QElapsedTimer timer;
    timer.start();
    Restore(c.path, true);
    EXPECT_LT(timer.elapsed(), 1000);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(c.said)) << qPrintable(dialogs.messages[0]);
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_EQ(WritesPerSlot(board, from), (std::array<int, kSlotCount>{}));
  }
}

TEST_F(BoardBackupTest, WritesThatStopBeingAcknowledgedHalfWayNameTheSlotsWritten) {
  const QString path = BackUpThenRenameThree();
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
  const CliRun restored = RunCommand(second, clock, {"restore", from_window.toStdString()});
  ASSERT_EQ(restored.code, 0) << restored.err;
  EXPECT_EQ(second.records, board.records);

  // ... and backs it up, and the window restores that file onto its own board, changed meanwhile.
  const std::string cli_file = (folder.path() + "/cli.json").toStdString();
  const CliRun backed_up = RunCommand(second, clock, {"backup", cli_file});
  ASSERT_EQ(backed_up.code, 0) << backed_up.err;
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


// Slots without a name on the board: both programs write the same file, and a dry run of either
// onto the board it came from changes nothing. The window's earlier files, with "Config N" for
// those slots, restore without writing a name the board never held.
TEST_F(BoardBackupTest, BothProgramsBackUpTheBoardAsItIsAndItsOwnBackupChangesNothing) {
  for (int slot : {0, 5, 9}) board.SetName(slot, "");
  StartOnMainScreen();
  const QByteArray from_window = ReadAll(Backup("window.json"));
  const CliRun cli = RunCommand(board, clock, {"backup", "-"});
  ASSERT_EQ(cli.code, 0) << cli.err;
  EXPECT_EQ(SlotsOf(from_window), SlotsOf(QByteArray::fromStdString(cli.out)));
  EXPECT_EQ(SlotsOf(from_window)[5]["name"], "");

  const CliRun dry = RunCommand(board, clock, {"restore", "--dry-run", (folder.path() + "/window.json").toStdString()});
  ASSERT_EQ(dry.code, 0) << dry.err;
  EXPECT_EQ(std::count_if(dry.out.begin(), dry.out.end(), [](char c) { return c == '\n'; }), 13) << dry.out;
  EXPECT_EQ(dry.out.find("would change"), std::string::npos) << dry.out;

  QFile cli_file(folder.path() + "/cli.json");
  ASSERT_TRUE(cli_file.open(QIODevice::WriteOnly));
  cli_file.write(QByteArray::fromStdString(cli.out));
  cli_file.close();
  Restore(cli_file.fileName(), true);
  EXPECT_TRUE(dialogs.questions.isEmpty());
  EXPECT_EQ(dialogs.messages, QStringList{"The board already holds this backup."});

  nlohmann::ordered_json old_file = nlohmann::ordered_json::parse(cli.out);  // as the window wrote it before
  old_file["slots"][5]["name"] = "Config 2";
  old_file["slots"][5]["name_hex"] = "436f6e6669672032";
  old_file["slots"][5]["keys"][4]["speed"] = 100;
  WriteBytes(folder.path() + "/old.json", old_file.dump(2));
  const size_t from = board.requests.size();
  Restore(folder.path() + "/old.json", true);
  const std::array<int, kSlotCount> writes = WritesPerSlot(board, from);
  for (int slot = 0; slot < kSlotCount; ++slot) EXPECT_EQ(writes[slot], slot == 5 ? 3 : 0) << "slot " << slot;
  EXPECT_EQ(board.Name(5), "") << "no name the board never held";
  EXPECT_EQ(dialogs.messages.size(), 1) << qPrintable(dialogs.messages.join('|'));
}

// The board changed behind the window (by a command, or by the board's own turbo buttons): the
// restore reads it first, with progress, and compares with what it holds now.
TEST_F(BoardBackupTest, ARestoreComparesWithTheBoardReadNotWithWhatTheWindowReadEarlier) {
  StartOnMainScreen();
  const auto original = Content();
  const QString path = Backup("whole.json");
  board.SetKey(3, 4, 1, true, 60);  // one/4, behind the window's back
  board.SetName(10, "Other");
  QStringList shown;
  board.ignores = [this, &shown](const Frame&) {
    shown << Find<LabelControl>("Interlude_Label_Hint")->text();
    return false;
  };
  Restore(path, true);
  board.ignores = nullptr;
  EXPECT_TRUE(shown.contains("Loading   1 / 12")) << qPrintable(shown.join('|'));
  EXPECT_TRUE(shown.contains("Loading   12 / 12"));
  ASSERT_EQ(dialogs.questions.size(), 1) << qPrintable(dialogs.messages.join('|'));
  EXPECT_TRUE(dialogs.questions[0].contains("2 profile(s)")) << qPrintable(dialogs.questions[0]);
  EXPECT_TRUE(dialogs.questions[0].contains("Xbox One/Series X|S profile 4"));
  EXPECT_TRUE(dialogs.questions[0].contains("Xbox Original profile 3"));
  EXPECT_EQ(Content(), original);
  EXPECT_EQ(Page(), 2);
}

// A board that acknowledges every write but keeps its old content: the read-back names the slot.
TEST_F(BoardBackupTest, ARestoreTheBoardAcknowledgesButDoesNotKeepIsToldNamingTheSlot) {
  StartOnMainScreen();
  const QString path = Backup("whole.json");
  board.SetName(6, "Changed");
  board.forgetful_slots = {6};
  Restore(path, true);
  ASSERT_EQ(dialogs.messages.size(), 1) << qPrintable(dialogs.messages.join('|'));
  EXPECT_EQ(dialogs.messages[0],
            "The board did not take the restore.\nWritten: none\nNot written: Xbox 360 profile 3\n"
            "Check the connection, then restore again.");
  EXPECT_EQ(form->model().console_status[1].profile_status[2].profile_name, "Changed") << "the model is the board";
}

// Unplugged in the middle of a restore: the instructions at once, and when the board is back
// and loaded, which profiles were written and which were not.
TEST_F(BoardBackupTest, ARestoreCutShortByAnUnplugIsToldWhenTheBoardIsBack) {
  const QString path = BackUpThenRenameThree();
  int name_writes = 0;
  board.ignores = [this, &name_writes](const Frame& f) {
    if (f[2] != kDirWrite || ++name_writes != 2) return false;
    auto deliver = board.on_hotplug;  // the removal reaches the window after the job, as udev's would
    board.on_hotplug = nullptr;
    board.Unplug();
    board.on_hotplug = deliver;
    return true;
  };
  Restore(path, true);
  board.ignores = nullptr;
  EXPECT_EQ(Page(), 0);
  EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('|'));

  board.Plug();
  Settle();
  EXPECT_EQ(Page(), 2);
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(dialogs.messages[0],
            "The restore was cut short when the board was unplugged.\nWritten: Xbox One/Series X|S profile 2\n"
            "Not written: Xbox 360 profile 3, Xbox Original profile 2\nRestore again to write the rest.");
  EXPECT_EQ(board.Name(1), "Slot 1");
}
