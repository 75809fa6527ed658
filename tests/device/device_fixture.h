// Shared pieces of the device tests: a clock that only records, a link that never answers,
// and a channel opened on a simulated board.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "device/commands.h"
#include "device/sim_board.h"

// Accepts every write, counts reads, and answers only from its script.
class ScriptedLink final : public BoardLink {
 public:
  int Write(const Frame&) override {
    ++writes;
    return write_result;
  }
  // One queue: the leftovers already wait in it before a request, the answers come while the
  // tool waits for one. A read that does not wait finds only the leftovers; it counts as a drain.
  LinkRead Read(Frame& frame, int timeout_ms) override {
    const bool waits = timeout_ms > 0;
    ++(waits ? reads : drains);
    if (waits) last_timeout_ms = timeout_ms;
    if (link_failed) return LinkRead::Failed;
    std::deque<Frame>& queue = waits && leftovers.empty() ? answers : leftovers;
    if (queue.empty()) return LinkRead::TimedOut;
    frame = queue.front();
    queue.pop_front();
    return LinkRead::Report;
  }
  bool link_failed = false;  // every read reports a failed link (hidapi's -1)
  int write_result = kFrameSize;
  int writes = 0;
  int reads = 0;   // reads that wait for an answer
  int drains = 0;  // reads that do not
  int last_timeout_ms = -1;
  std::deque<Frame> leftovers;
  std::deque<Frame> answers;
};

class SimBoardTest : public ::testing::Test {
 protected:
  void SetUp() override { Reopen(); }
  void Reopen() {
    auto transport = board.MakeTransport();
    OpenResult opened = transport->OpenBoard(kBoardVendorId, kBoardProductId);
    ASSERT_EQ(opened.status, OpenStatus::Opened);
    ch.board_handle = std::move(opened.link);
  }

  SimulatedBoard board;
  DeviceChannel ch;
  CountingClock clock;
  Tavrel_Key_Data model;
};
