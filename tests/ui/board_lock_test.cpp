// The window and a command-line run share one lock per board, on the board's device node: the
// window waits while a command holds it, says who does, and loads once it ends, then keeps it.
// The environment of either program plays no part.
#include <QFile>
#include <QTest>

#include <cstdlib>
#include <unistd.h>

#include "app/window_lock.h"
#include "device/board_lock.h"
#include "ui/kit.h"
#include "assert_within.h"
#include "window_fixture.h"

class WindowBoardLockTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    WriteSettings("[ConsoleSelect]\nconsole_type=0\nprofile_Index=0\n");
    node = (folder.path() + "/hidraw0").toStdString();
    QFile file(QString::fromStdString(node));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));  // stands for the board's device node
    board.node_path = node;
    lock_board = true;
  }
  void TearDown() override {
    if (runtime_dir) ::setenv("XDG_RUNTIME_DIR", runtime_dir->c_str(), 1);
    WindowFixture::TearDown();
  }
  QString Hint() const { return Find<LabelControl>("Interlude_Label_Hint")->text(); }

  std::string node;
  std::optional<std::string> runtime_dir =
      std::getenv("XDG_RUNTIME_DIR") ? std::optional<std::string>(std::getenv("XDG_RUNTIME_DIR")) : std::nullopt;
};

TEST_F(WindowBoardLockTest, WaitsWhileACommandHoldsTheBoardSaysWhoThenLoadsAndKeepsIt) {
  // The command runs as from cron or sudo, without a runtime folder; the window with one.
  ::unsetenv("XDG_RUNTIME_DIR");
  BoardLock command;
  ASSERT_TRUE(command.TryAcquire(node));
  ::setenv("XDG_RUNTIME_DIR", folder.path().toUtf8().constData(), 1);

  Start();
  Settle();
  EXPECT_EQ(Page(), 0);
  EXPECT_FALSE(form->BoardHeld());
  EXPECT_TRUE(board.requests.empty());
  ASSERT_TRUE(form->board_lock().retry_timer()->isActive());
  const QString pid = QString("(pid %1)").arg(::getpid());
  EXPECT_TRUE(Hint().startsWith("The board is in use by ")) << qPrintable(Hint());
  EXPECT_TRUE(Hint().contains(pid)) << qPrintable(Hint());
  EXPECT_FALSE(Hint().contains("Connect")) << "no connection instructions while a command holds the board";
  EXPECT_EQ(form->board_status(), OpenStatus::Opened) << "found, so the window prints no \"no board found\"";
  EXPECT_TRUE(dialogs.messages.isEmpty());
  Grab("board_in_use");

  form->OnHotplug({kDeviceArrival, kDeviceTypeInterface});  // still held: still waiting
  EXPECT_FALSE(form->BoardHeld());
  EXPECT_TRUE(board.requests.empty());

  command.Release();
  ASSERT_WITHIN(3 * WindowLock::kRetryMs, !form->board_lock().retry_timer()->isActive());
  Settle();
  EXPECT_EQ(Page(), 2);
  EXPECT_TRUE(form->BoardHeld());
  EXPECT_FALSE(board.requests.empty());

  ::unsetenv("XDG_RUNTIME_DIR");
  BoardLock second;
  EXPECT_FALSE(second.TryAcquire(node));
  EXPECT_TRUE(second.error().empty()) << second.error();
  EXPECT_NE(second.holder().find(pid.toStdString()), std::string::npos) << second.holder();
  EXPECT_EQ(second.holder().find('\n'), std::string::npos) << "one line";
}

TEST_F(WindowBoardLockTest, ANodeThatCannotBeLockedIsNotUsedAndTheWindowSaysWhy) {
  board.node_path = node + ".gone";  // the node vanished between the search and the lock
  Start();
  Settle();
  EXPECT_EQ(Page(), 0);
  EXPECT_FALSE(form->BoardHeld());
  EXPECT_TRUE(board.requests.empty());
  EXPECT_TRUE(Hint().contains("cannot be locked (No such file or directory)")) << qPrintable(Hint());

  board.node_path = node;  // the next try finds the board where it can be locked
  ASSERT_WITHIN(3 * WindowLock::kRetryMs, form->BoardHeld());
  Settle();
  EXPECT_EQ(Page(), 2);
}
