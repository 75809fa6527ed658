// The window and a command-line run share the board lock: the window waits while a command
// holds it and loads once it ends, then keeps it.
#include <QTest>

#include "app/window_lock.h"
#include "device/board_lock.h"
#include "window_fixture.h"

class WindowBoardLockTest : public WindowFixture {};

TEST_F(WindowBoardLockTest, WaitsWhileACommandHoldsTheLockThenLoadsAndKeepsIt) {
  WriteSettings("[ConsoleSelect]\nconsole_type=0\nprofile_Index=0\n");
  board_lock_path = (folder.path() + "/board.lock").toStdString();
  BoardLock command(board_lock_path);
  ASSERT_TRUE(command.TryAcquire("korvo-tavrel-cli (pid 1)"));

  Start();
  Settle();
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(form->channel.board_handle, nullptr);
  EXPECT_TRUE(board.requests.empty());
  ASSERT_TRUE(form->board_lock().retry_timer()->isActive());

  form->OnDeviceChange(kDeviceArrival, kDeviceTypeInterface);  // still locked: still waiting
  EXPECT_EQ(form->channel.board_handle, nullptr);

  command.Release();
  QTRY_VERIFY_WITH_TIMEOUT(!form->board_lock().retry_timer()->isActive(), 3 * WindowLock::kRetryMs);
  Settle();
  EXPECT_EQ(Page(), 2);
  EXPECT_NE(form->channel.board_handle, nullptr);
  EXPECT_FALSE(board.requests.empty());

  BoardLock second(board_lock_path);
  EXPECT_FALSE(second.TryAcquire("korvo-tavrel-cli (pid 2)"));
  EXPECT_NE(second.holder().find("configuration window"), std::string::npos) << second.holder();
}
