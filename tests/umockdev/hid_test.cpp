// The board's exchanges over the real hidapi (hidraw): enumeration, the open, the 65-byte
// writes and the 64-byte reads with their time limits, against the simulated board behind a
// testbed node.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <filesystem>
#include <sstream>

#include "board_testbed.h"
#include "cli/cli.h"
#include "device/commands.h"
#include "device/hid_transport.h"

namespace {

// A frame whose leading bytes are given and whose other bytes are 0.
Frame Request(std::vector<uint8_t> head) {
  // The head must not be longer than a frame; the copy does not check.
  Frame frame{};
  std::copy(head.begin(), head.end(), frame.begin());
  return frame;
}

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Times(none, 7) with a four-byte unit gives 28 bytes, seven key entries of a page.
std::vector<uint8_t> Times(const std::vector<uint8_t>& unit, int count) {
  std::vector<uint8_t> out;
  for (int i = 0; i < count; ++i) out.insert(out.end(), unit.begin(), unit.end());
  return out;
}

}  // namespace

// One board with two interfaces, keyboard and vendor, both on USB device 1 by default. The nodes
// exist after SetUp, but no link is open until a test calls Open() or lets the program open one
// itself.
class HidOverUmockdev : public ::testing::Test {
 protected:
  void SetUp() override {
    // Added before the vendor node so that enumeration meets the wrong interface first and the
    // open has something to pass over.
    keyboard = &bed.AddNode({"hidraw40", 0, Collection::Keyboard, nullptr});
    vendor = &bed.AddNode({"hidraw41", 1, Collection::Vendor, &board});
    transport = MakeHidTransport();
  }
  // A failed ASSERT leaves only this function, not the test that called it.
  void Open() {
    OpenResult opened = transport->OpenBoard(kBoardVendorId, kBoardProductId);
    ASSERT_EQ(opened.status, OpenStatus::Opened) << opened.error;
    ASSERT_EQ(opened.path, "/dev/hidraw41");
    ch.board_handle = std::move(opened.link);
  }

  // Members are destroyed in reverse order: the link in ch goes before the transport that made it,
  // and both before the testbed that serves the node.
  BoardTestbed bed;
  SimulatedBoard board;
  Node* keyboard = nullptr;
  Node* vendor = nullptr;
  std::unique_ptr<Transport> transport;
  DeviceChannel ch;
  CountingClock clock;
  Tavrel_Key_Data model;
};

TEST_F(HidOverUmockdev, TheVendorInterfaceIsOpenedAndTheKeyboardOfTheSameBoardPassedOver) {
  // Both nodes carry the board's ids and both can be opened, so neither of these tells the right
  // interface from the wrong one.
  const std::vector<BoardEntry> listed = transport->ListBoards(kBoardVendorId, kBoardProductId);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].path, "/dev/hidraw40") << "the keyboard comes first in enumeration order";
  EXPECT_EQ(listed[1].path, "/dev/hidraw41");
  for (const BoardEntry& entry : listed) EXPECT_EQ(entry.status, OpenStatus::Opened) << entry.path << entry.error;

  Open();
  EXPECT_EQ(ReadProfileName(ch, clock, model, 0, 0), Outcome::Answered);
  EXPECT_TRUE(bed.Frames(*keyboard).empty()) << "nothing for the board goes to the keyboard";
  EXPECT_EQ(bed.Frames(*vendor).size(), 1u);
}

TEST_F(HidOverUmockdev, AFullLoadReadsEveryProfileAsTheBoardHoldsIt) {
  for (int slot = 0; slot < SimulatedBoard::kSlots; ++slot) {
    board.SetName(slot, "Slot " + std::to_string(slot + 1));
    // The values depend on slot and key, so a mixed-up slot or page shows. Slot 2, key 3 gets code
    // 5, turbo on and speed 12.
    for (int key = 0; key < kKeyCount; ++key) board.SetKey(slot, key, (key + slot) % kKeyCount, key % 3 == 0, 10 + slot);
  }
  Open();
  std::string load_error;
  const LoadResult loaded = LoadConfiguration(ch, clock, model, "/nonexistent/setting.ini", load_error);

  ASSERT_EQ(loaded.outcome, Outcome::Answered) << load_error;
  for (int slot = 0; slot < SimulatedBoard::kSlots; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_TRUE(model.slot_read[slot]);
    // Four profiles to a console: slot 6 is console 1, profile 2.
    const ProfileStatus& profile = model.console_status[slot / 4].profile_status[slot % 4];
    EXPECT_EQ(profile.profile_name, board.Name(slot));
    for (int key = 0; key < kKeyCount; ++key) {
      EXPECT_EQ(profile.keys[key].mapped_code, board.Key(slot, key).mapped_code) << key;
      EXPECT_EQ(profile.keys[key].turbo_on, board.Key(slot, key).turbo_on) << key;
      EXPECT_EQ(profile.keys[key].turbo_speed, board.Key(slot, key).turbo_speed) << key;
    }
  }
  // 48 frames in all, which also shows that no request was sent twice.
  EXPECT_EQ(bed.Frames(*vendor).size(), 12u * 4u) << "three key pages and the name of each profile";
}

TEST_F(HidOverUmockdev, ASaveReachesTheNodeByteForByte) {
  Open();
  const std::vector<uint8_t> none{0x00, 0x00, 0x00, 0x14};  // no function, turbo off, speed 20
  // Every key starts as the empty entry, so only the three set below differ from it in the frames.
  for (auto& key : model.edit_keys) key = {0, kNoFunction, 20, false, false};
  model.edit_keys[0] = {0, 14, 33, true, false};
  model.edit_keys[9] = {9, 0, 100, false, false};
  model.edit_keys[23] = {23, 23, 25, false, false};
  model.edit_name = "ABC";

  ASSERT_EQ(WriteProfileName(ch, clock, model, 0, 1), Outcome::Answered);
  ASSERT_EQ(WriteKeyData(ch, clock, model, 2, 0), Outcome::Answered);

  // Byte 3 is the slot: console 0, profile 1 is slot 1, and console 2, profile 0 is slot 8. The
  // name frame has the length 3, then the letters filled up with 0xFF to 32 bytes. Key pages hold
  // eight keys of four bytes, so key 9 is the second entry of page 1 and key 23 the last of page
  // 2. For key 0, function 14 is bit 14 (0x40 in the second byte), turbo is 0x80 in the third, and
  // speed 33 is 0x21.
  const std::vector<Frame> golden = {
      Request(Join({{0, 0xE1, 0x00, 1, 3, 0x41, 0x42, 0x43}, std::vector<uint8_t>(29, 0xFF)})),
      Request(Join({{0, 0xE1, 0x00, 8, 0}, {0x00, 0x40, 0x80, 0x21}, Times(none, 7)})),
      Request(Join({{0, 0xE1, 0x00, 8, 1}, none, {0x01, 0x00, 0x00, 0x64}, Times(none, 6)})),
      Request(Join({{0, 0xE1, 0x00, 8, 2}, Times(none, 7), {0x00, 0x00, 0x80, 0x19}})),
  };
  EXPECT_EQ(bed.Frames(*vendor), golden);
  // The board's own reading of the frames is checked too, not only their bytes.
  EXPECT_EQ(board.Name(1), "ABC");
  EXPECT_EQ(board.Key(8, 0).mapped_code, 14);
  EXPECT_EQ(board.Key(8, 9).turbo_speed, 100);
}

TEST_F(HidOverUmockdev, AReadWithoutAnswerWaitsOutItsTimeLimitLikeASilentBoard) {
  board.silent = true;
  Open();
  // Real time is measured because the waiting happens inside hidapi; the CountingClock sees only
  // the sleeps of the commands.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ReadProfileName(ch, clock, model, 1, 1), Outcome::NotAnswered);
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);

  // The request goes out once and only the read is repeated.
  EXPECT_EQ(bed.Frames(*vendor).size(), 1u);
  // 101 reads of 10 ms each, measured by hidapi's poll() on the node.
  EXPECT_GE(waited.count(), kMaxReadAttempts * kConfigReadTimeoutMs * 9 / 10);
  EXPECT_EQ(model.console_status[1].profile_status[1].profile_name, "Config 2") << "nothing stored";
}

TEST_F(HidOverUmockdev, ALibraryLoadWritesOnlyThePagesThatDifferThroughTheNode) {
  // mkdtemp replaces the X characters in place, so it needs a writable array and not a literal.
  char pattern[] = "/tmp/korvo_library_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string folder = pattern;
  board.SetName(8, "Street");
  // Key 14 lies on page 14 / 8 = 1. It is the only difference between slots 8 and 9, so one page
  // is all a load has to write.
  board.SetKey(8, 14, 10, true, 50);  // og/1: A sends LB with turbo (key page 1)
  board.SetName(9, "Street");         // og/2: the same name, the demo's keys
  // Runs one command line in this process and returns its exit code with both output streams
  // joined. args is held by value, so the pointers in argv stay valid through the call. The
  // command uses the fixture's transport and opens the board itself, which is why this test does
  // not call Open().
  const auto cli = [&](std::vector<std::string> args) {
    std::vector<const char*> argv{"korvo-tavrel-cli"};
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    std::ostringstream out, err;
    CliContext context;
    context.transport = transport.get();
    context.clock = &clock;
    context.out = &out;
    context.err = &err;
    context.library_folder = folder;
    // A fixed date keeps the run independent of the real time.
    context.backup_date = "2026-12-14T23:56:00Z";
    const int code = RunCli(static_cast<int>(argv.size()), argv.data(), context);
    return std::make_pair(code, out.str() + err.str());
  };
  ASSERT_EQ(cli({"library", "save", "Street", "og/1"}).first, 0);

  // Marks where the load begins, so that frames of the save before it are not counted.
  const size_t before = bed.Frames(*vendor).size();
  const auto [code, said] = cli({"library", "load", "Street", "og/2"});
  ASSERT_EQ(code, 0) << said;
  // The save above already took the name "Street", and og/2 holds other keys under it, so its
  // backup gets a number.
  EXPECT_NE(said.find("Kept what og/2 held in the library as \"Street (2)\""), std::string::npos) << said;
  EXPECT_NE(said.find("Loaded \"Street\" into og/2 (1 page written)."), std::string::npos) << said;
  const auto frames = bed.Frames(*vendor);
  std::vector<Frame> writes;
  for (size_t i = before; i < frames.size(); ++i) {
    // Byte 2 is the direction; the load also reads from the board, and those frames are left out.
    if (frames[i][2] == kDirWrite) writes.push_back(frames[i]);
  }
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0][3], 9) << "og/2";
  EXPECT_EQ(writes[0][4], 1) << "key page 1 alone";
  EXPECT_EQ(board.Key(9, 14).mapped_code, 10);
  EXPECT_TRUE(board.Key(9, 14).turbo_on);
  std::filesystem::remove_all(folder);
}
