// The demo window's board file: what the window saves is in the file at once, and what another
// program wrote while the window did not hold the board is what the window reads next.
#include <gtest/gtest.h>

#include "../config/temp_folder.h"
#include "config/tables.h"
#include "config/ui_language.h"
#include "device/demo_board.h"
#include "device_fixture.h"

namespace {

class DemoBoardFileTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    FillDemoBoard(board, kEnglish);
    ch.board_handle = transport->OpenBoard(kBoardVendorId, kBoardProductId).link;
    ASSERT_TRUE(ch.board_handle);
  }

  // og/1 (console 2, profile 0) as the file holds it.
  KeyRecord FileKey(int key) const {
    SimulatedBoard read;
    EXPECT_TRUE(LoadBoardContent(read, PathOf("demo.board")));
    return read.Key(8, key);
  }

  SimulatedBoard board;
  std::unique_ptr<Transport> transport = board.MakeTransport();
  DeviceChannel ch;
  CountingClock clock;
  Tavrel_Key_Data model;
};

TEST_F(DemoBoardFileTest, ASaveReachesTheFileAtOnce) {
  DemoBoardFile file(board, PathOf("demo.board"));
  file.Follow();
  ASSERT_EQ(ReadKeyData(ch, clock, model, 2, 0), Outcome::Answered);
  model.edit_keys = model.SlotProfile(8).keys;
  model.edit_keys[14].mapped_code = 10;  // A sends LB
  ASSERT_EQ(WriteKeyData(ch, clock, model, 2, 0), Outcome::Answered);
  EXPECT_EQ(FileKey(14).mapped_code, 10);
}

TEST_F(DemoBoardFileTest, AFileChangedByAnotherProgramIsReadBeforeTheNextRequest) {
  DemoBoardFile file(board, PathOf("demo.board"));
  ASSERT_TRUE(file.Save());
  file.Follow();
  SimulatedBoard other;
  ASSERT_TRUE(LoadBoardContent(other, PathOf("demo.board")));
  other.SetKey(8, 14, 11, false, 20);  // korvo-tavrel-cli --demo set og/1 A RB
  ASSERT_TRUE(SaveBoardContent(other, PathOf("demo.board")));

  ASSERT_EQ(ReadKeyData(ch, clock, model, 2, 0), Outcome::Answered);
  EXPECT_EQ(model.SlotProfile(8).keys[14].mapped_code, 11);
}

TEST_F(DemoBoardFileTest, TheNodeIsARegularFileOfTheUser) {
  const std::string node = DemoBoardNode(PathOf("demo.board"));
  EXPECT_TRUE(MakeDemoBoardNode(node));
  EXPECT_TRUE(MakeDemoBoardNode(node)) << "an existing node is kept";
  std::filesystem::create_symlink(PathOf("elsewhere"), PathOf("link.lock"));
  EXPECT_FALSE(MakeDemoBoardNode(PathOf("link.lock")));
  EXPECT_FALSE(std::filesystem::exists(PathOf("elsewhere")));
}

}  // namespace
