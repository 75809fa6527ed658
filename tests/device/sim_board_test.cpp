// The simulated board's own behaviour that other rooms rely on.
#include <gtest/gtest.h>

#include <vector>

#include "device_fixture.h"

namespace {

// Drives the simulated board through the same channel calls the program uses and checks what comes
// back in the model, the board's own fields and its hotplug events. Key settings and held keys are
// put straight into the board, then a poll carries their effect into `model.output_keys`, which is
// indexed by function, while a profile's `keys` are indexed by physical key.
TEST_F(SimBoardTest, TurboKeysPulseTheirOutputOnAlternatePolls) {
  board.SetKey(0, 4, 7, true, 50);    // key 4 sends function 7 with turbo
  board.SetKey(0, 5, 9, false, 50);   // key 5 sends function 9 steadily
  board.SetKey(0, 6, kNoFunction, false, 20);
  // Bit n holds down key n, so keys 4, 5 and 6 are down for all four polls.
  board.held_keys = (1u << 4) | (1u << 5) | (1u << 6);
  std::vector<bool> turbo_output;
  for (int tick = 0; tick < 4; ++tick) {
    ASSERT_TRUE(PollInputState(ch, model));
    turbo_output.push_back(model.output_keys[7].pressed);
    EXPECT_TRUE(model.output_keys[9].pressed);
    EXPECT_FALSE(model.output_keys[6].pressed);  // a key without function sends nothing
    EXPECT_FALSE(model.output_keys[4].pressed);
    EXPECT_TRUE(model.CurrentProfile().keys[6].pressed);
  }
  // The pulse starts pressed and flips with each poll, not with time.
  EXPECT_EQ(turbo_output, (std::vector<bool>{true, false, true, false}));
}

TEST_F(SimBoardTest, OutputFollowsTheActiveSlotChosenByThePage0Read) {
  board.SetKey(5, 1, 12, false, 20);
  board.held_keys = 1u << 1;
  // Console type 1 with profile index 1 is slot 5, the slot whose key 1 was set to function 12
  // above. The exchange has to come before the poll, because it moves the board's active slot.
  model.console_type = 1;
  model.profile_index = 1;
  EXPECT_EQ(SelectActiveSlotExchange(ch, clock, model), Outcome::Answered);
  EXPECT_EQ(board.active_slot, 5);
  ASSERT_TRUE(PollInputState(ch, model));
  EXPECT_TRUE(model.output_keys[12].pressed);
  EXPECT_FALSE(model.output_keys[1].pressed);
}

TEST_F(SimBoardTest, UnplugRaisesRemovalKillsTheLinkAndHidesTheBoard) {
  std::vector<HotplugEvent> events;
  board.on_hotplug = [&](const HotplugEvent& e) { events.push_back(e); };
  // Made before the unplug and used across it: the same transport loses the board and finds it
  // again.
  auto transport = board.MakeTransport();

  board.Unplug();
  EXPECT_EQ(ch.board_handle->Write(Frame{}), -1);
  Frame frame{};
  EXPECT_EQ(ch.board_handle->Read(frame, kConfigReadTimeoutMs), LinkRead::Failed);
  EXPECT_EQ(transport->OpenBoard(kBoardVendorId, kBoardProductId).status, OpenStatus::NotFound);

  board.Plug();
  EXPECT_EQ(ch.board_handle->Write(Frame{}), -1);  // the old handle stays dead
  EXPECT_EQ(transport->OpenBoard(kBoardVendorId, kBoardProductId).status, OpenStatus::Opened);
  EXPECT_EQ(transport->OpenBoard(0x0C12, 0x0001).status, OpenStatus::NotFound);

  // One event for Unplug and one for Plug, in that order; the failed writes and opens raise none.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].event, 0x8004u);
  EXPECT_EQ(events[0].device_type, 5u);
  EXPECT_EQ(events[1].event, 0x8000u);
  EXPECT_EQ(events[1].device_type, 5u);
}

TEST(SimBoardLifetime, LinksOutlivingTheBoardFailSafely) {
  DeviceChannel ch;
  std::unique_ptr<Transport> transport;
  {
    // The inner scope destroys the board while its link and transport live on outside it.
    SimulatedBoard board;
    transport = board.MakeTransport();
    ch.board_handle = transport->OpenBoard(kBoardVendorId, kBoardProductId).link;
  }
  EXPECT_EQ(ch.board_handle->Write(Frame{}), -1);
  EXPECT_EQ(transport->OpenBoard(kBoardVendorId, kBoardProductId).status, OpenStatus::NotFound);
}

TEST_F(SimBoardTest, SilentBoardNeverAnswers) {
  board.silent = true;
  EXPECT_EQ(ReadProfileName(ch, clock, model, 0, 0), Outcome::NotAnswered);
  // The request reached the board and was logged, and silence led to no second try.
  EXPECT_EQ(board.requests.size(), 1u);
}

}  // namespace
