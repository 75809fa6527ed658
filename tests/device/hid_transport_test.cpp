// The hidapi link's report mapping, and the real transports on a machine without the board.
#include <gtest/gtest.h>

#include <cstring>

#include "device/hid_transport.h"
#include "device/hotplug.h"

namespace {

// The link asks for 64 bytes, without the report id, and shifts them up by one in the frame. Slot
// 0 is then the id and must be zero.
TEST(ReadReport, Stores64ReportBytesAfterAZeroReportId) {
  int asked_length = 0, asked_timeout = 0;
  auto reader = [&](uint8_t* buffer, size_t length, int timeout_ms) {
    asked_length = static_cast<int>(length);
    asked_timeout = timeout_ms;
    // Byte i holds i + 1, so after the shift each frame byte equals its own index: buffer[0] = 1
    // lands in frame[1].
    for (size_t i = 0; i < length; ++i) buffer[i] = static_cast<uint8_t>(i + 1);
    return static_cast<int>(length);
  };
  Frame frame;
  // A non-zero fill shows up any byte that ReadReport fails to write.
  frame.fill(0xEE);
  ASSERT_EQ(ReadReport(reader, frame, kLiveReadTimeoutMs), LinkRead::Report);
  EXPECT_EQ(asked_length, 64);
  EXPECT_EQ(asked_timeout, kLiveReadTimeoutMs);
  EXPECT_EQ(frame[0], 0);
  for (int i = 1; i < kFrameSize; ++i) EXPECT_EQ(frame[i], i) << i;
}

// As with hidapi's timed read, 0 means that nothing came in time and a negative result means an
// error. Neither may touch the caller's frame.
TEST(ReadReport, TellsAnExpiredLimitFromAFailedLink) {
  Frame frame{};
  frame[1] = 0xE1;
  EXPECT_EQ(ReadReport([](uint8_t*, size_t, int) { return 0; }, frame, kConfigReadTimeoutMs), LinkRead::TimedOut);
  EXPECT_EQ(ReadReport([](uint8_t*, size_t, int) { return -1; }, frame, kConfigReadTimeoutMs), LinkRead::Failed);
  EXPECT_EQ(frame[1], 0xE1);  // left alone
}

TEST(ReadReport, AShortReportLeavesTheRestZero) {
  Frame frame;
  frame.fill(0xEE);
  // Four bytes arrive and fill frame[1] to frame[4]; from frame[5] on, the old 0xEE must have been
  // cleared.
  ASSERT_EQ(ReadReport(
                [](uint8_t* buffer, size_t, int) {
                  std::memset(buffer, 0xD2, 4);
                  return 4;
                },
                frame, kConfigReadTimeoutMs),
            LinkRead::Report);
  EXPECT_EQ(frame[4], 0xD2);
  EXPECT_EQ(frame[5], 0);
  EXPECT_EQ(frame[64], 0);
}

// The board's nodes as hidraw lists them, and the order they are tried in.
TEST(OpenOrder, VendorCollectionsComeFirstOtherwiseEnumerationOrder) {
  struct Case {
    const char* what;
    std::vector<HidInterface> listed;
    std::vector<std::string> tried;
  };
  // The second field, the usage page, decides: 0xFF00 to 0xFFFF goes first, while 0xFEFF does not.
  // Within each group the listed order stays, so hidraw9 is tried before hidraw8. A path listed
  // twice, as hidraw7 is, appears once, at its best place.
  const Case cases[] = {
      {"keyboard listed before the vendor collection",
       {{"/dev/hidraw3", 0x0001, 0}, {"/dev/hidraw4", 0xFF00, 1}},
       {"/dev/hidraw4", "/dev/hidraw3"}},
      {"no vendor collection: enumeration order",
       {{"/dev/hidraw5", 0x0001, 0}, {"/dev/hidraw2", 0x000C, 1}},
       {"/dev/hidraw5", "/dev/hidraw2"}},
      {"two vendor nodes keep their order, the gamepad goes last",
       {{"/dev/hidraw9", 0xFF01, 2}, {"/dev/hidraw1", 0x0001, 0}, {"/dev/hidraw8", 0xFFA0, 1}},
       {"/dev/hidraw9", "/dev/hidraw8", "/dev/hidraw1"}},
      {"one node with a keyboard and a vendor collection is tried once, first",
       {{"/dev/hidraw6", 0x0001, 0}, {"/dev/hidraw7", 0x0001, 1}, {"/dev/hidraw7", 0xFF00, 1}},
       {"/dev/hidraw7", "/dev/hidraw6"}},
      {"just below the vendor range",
       {{"/dev/hidraw1", 0xFEFF, 0}, {"/dev/hidraw2", 0xFFFF, 1}},
       {"/dev/hidraw2", "/dev/hidraw1"}},
      {"nothing listed", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(OpenOrder(c.listed), c.tried) << c.what;
}

// This uses the real transport, so it holds only on a machine where the board is not plugged in.
TEST(HidTransport, FindsNoBoardHere) {
  OpenResult result = MakeHidTransport()->OpenBoard(kBoardVendorId, kBoardProductId);
  EXPECT_EQ(result.status, OpenStatus::NotFound);
  EXPECT_EQ(result.link, nullptr);
}

TEST(UdevHotplug, HasNothingToDrainAtRest) {
  auto source = MakeUdevHotplugSource();
  // A descriptor of -1 is accepted too, so the test does not depend on udev being there; Drain
  // must still return, with nothing.
  EXPECT_GE(source->fd(), -1);
  EXPECT_TRUE(source->Drain().empty());
}

}  // namespace
