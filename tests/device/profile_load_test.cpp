// Loading a profile onto a slot: only the pages that differ are written, each is read back, and
// a profile the slot holds already sends no write at all.
#include <gtest/gtest.h>

#include "device/profile_load.h"
#include "device_fixture.h"

namespace {

// Loads profiles onto slots of a simulated board and checks the pages predicted to differ, the
// write frames in the board's request log and the slot as read afterwards against one another. A
// test reads the slot into `current`, copies it to `wanted`, changes the copy and hands both to
// the load, so the differences are the ones the test made.
class ProfileLoadTest : public SimBoardTest {
 protected:
  // Reads through the channel, so it adds requests of its own to the log. A failed read is
  // reported without stopping, since ASSERT cannot be used in a function that returns a value.
  ProfileStatus Held(int slot) {
    BoardReadResult read = ReadBoardSlots(ch, clock, {slot});
    EXPECT_EQ(read.outcome, Outcome::Answered);
    return read.profiles[slot];
  }
  // Write frames (key pages and names) since request `from`, by section.
  std::vector<int> WrittenSections(size_t from) const {
    std::vector<int> sections;
    for (size_t i = from; i < board.requests.size(); ++i) {
      // Reads share this log; the direction byte keeps the read-backs out of the list.
      if (board.requests[i][1] == ConfigCommand && board.requests[i][2] == kDirWrite) sections.push_back(board.requests[i][4]);
    }
    return sections;
  }
};

}  // namespace

TEST_F(ProfileLoadTest, WritesOnlyThePagesThatDifferAndNothingForAnEqualProfile) {
  constexpr int kSlot = 9;
  board.SetName(kSlot, "Street");
  struct Case {
    const char* what;
    void (*change)(ProfileStatus&);
    std::vector<int> pages;
  };
  // The cases share one slot and run in order, so each starts from what the last one left: "all"
  // replaces key 0's speed 33 and the name Tekken.
  const Case cases[] = {
      {"equal", [](ProfileStatus&) {}, {}},
      {"key 14 (page 1)", [](ProfileStatus& p) { p.keys[14] = {14, 10, 50, true, false}; }, {1}},
      {"key 0 and key 23", [](ProfileStatus& p) { p.keys[0].turbo_speed = 33; p.keys[23].mapped_code = 5; }, {0, 2}},
      {"name", [](ProfileStatus& p) { p.profile_name = "Tekken"; }, {kNamePage}},
      {"all", [](ProfileStatus& p) {
         for (KeySetting& key : p.keys) key.turbo_speed = 100;
         p.profile_name = "Shmup";
       }, {0, 1, 2, kNamePage}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProfileStatus current = Held(kSlot);
    ProfileStatus wanted = current;
    c.change(wanted);
    EXPECT_EQ(PagesThatDiffer(kSlot, wanted, current), c.pages);
    // Taken after Held, whose read requests would otherwise fall into the range.
    const size_t from = board.requests.size();
    const SlotLoadResult result = LoadOntoSlot(ch, clock, kSlot, wanted, current);
    EXPECT_EQ(result.outcome, Outcome::Answered);
    EXPECT_EQ(result.pages_written, static_cast<int>(c.pages.size()));
    std::vector<int> sections = c.pages;
    EXPECT_EQ(WrittenSections(from), sections);
    EXPECT_TRUE(SameSlot(Held(kSlot), wanted));
    EXPECT_TRUE(SameSlot(current, wanted)) << "current follows the read-back";
    // Loading it again finds nothing to write.
    const size_t again = board.requests.size();
    EXPECT_EQ(LoadOntoSlot(ch, clock, kSlot, wanted, current).pages_written, 0);
    EXPECT_TRUE(WrittenSections(again).empty());
  }
}

TEST_F(ProfileLoadTest, AnUnnamedSlotHoldsItsDefaultNameAndAPageThatReadsBackDifferentStops) {
  board.SetName(1, "");
  ProfileStatus current = Held(1);
  ProfileStatus wanted = current;
  wanted.profile_name = DefaultProfileName(1);
  EXPECT_TRUE(PagesThatDiffer(1, wanted, current).empty());

  board.forgetful_slots = {1};
  // Page 1 and the name both differ now. Page 1 goes first and reads back 14 instead of 10, so it
  // is not counted as written and the name is never sent.
  wanted.keys[14].mapped_code = 10;
  wanted.profile_name = "Street";
  const SlotLoadResult result = LoadOntoSlot(ch, clock, 1, wanted, current);
  EXPECT_EQ(result.outcome, Outcome::NotAnswered);
  EXPECT_TRUE(result.read_back_differs);
  EXPECT_EQ(result.pages_written, 0);
  EXPECT_EQ(current.keys[14].mapped_code, 14) << "what the slot holds, as read back";
  EXPECT_EQ(WrittenSections(0), std::vector<int>{1}) << "nothing after the page that failed";
}

TEST_F(ProfileLoadTest, ABoardThatGoesAwayEndsTheLoad) {
  ProfileStatus current = Held(0);
  ProfileStatus wanted = current;
  wanted.keys[0].turbo_speed = 50;
  board.Unplug();
  EXPECT_EQ(LoadOntoSlot(ch, clock, 0, wanted, current).outcome, Outcome::BoardGone);
}
