// The commands against the simulated board and a scripted link: request bytes, waits,
// attempts, matching, and what lands in the model.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "device_fixture.h"

namespace {

// A frame whose leading bytes are given and whose other bytes are 0.
Frame Request(std::vector<uint8_t> head) {
  // The copy has no bounds test, so a head must fit in a frame. The longest ones here have 37
  // bytes: 5 of header and 32 of name or key records.
  Frame frame{};
  std::copy(head.begin(), head.end(), frame.begin());
  return frame;
}

// The first argument is taken by value, so the extended vector is a copy and shared constants such
// as kNone stay as they are.
std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<uint8_t> Repeat(std::vector<uint8_t> unit, int times) {
  std::vector<uint8_t> out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), unit.begin(), unit.end());
  return out;
}

const std::vector<uint8_t> kNone{0x00, 0x00, 0x00, 0x14};  // code 22, off, speed 20

// The three special keys lie on different pages of eight and at different places in them: key 0
// opens page 0, key 9 is second on page 1, key 23 closes page 2. A wrong page or record offset
// therefore changes the golden frames.
void PrepareEditKeys(Tavrel_Key_Data& model) {
  for (auto& key : model.edit_keys) key = {0, kNoFunction, 20, false, false};
  model.edit_keys[0] = {0, 14, 33, true, false};
  model.edit_keys[9] = {9, 0, 100, false, false};
  model.edit_keys[23] = {23, 23, 25, false, false};
}

struct GoldenRow {
  const char* name;
  std::function<void(DeviceChannel&, Clock&, Tavrel_Key_Data&)> run;
  std::vector<Frame> requests;
};

// Adds nothing to the fixture; it only gives the golden frames a suite name of their own.
class GoldenFrames : public SimBoardTest {};

// After a leading 0 come command, direction, slot and section. The slot is console * 4 + profile,
// so console 1, profile 2 is slot 6; sections 0 to 2 are key pages and section 3 is the name.
TEST_F(GoldenFrames, EveryCommandSendsExactlyTheseBytes) {
  // Each row runs on c (channel), k (clock) and m (model): the fixture's own names would shadow.
  const std::vector<GoldenRow> rows = {
      {"key pages of console 1, profile 2",
       [](auto& c, auto& k, auto& m) { (void)ReadKeyData(c, k, m, 1, 2); },
       {Request({0, 0xE1, 0x80, 6, 0}), Request({0, 0xE1, 0x80, 6, 1}), Request({0, 0xE1, 0x80, 6, 2})}},
      {"name of console 2, profile 3",
       [](auto& c, auto& k, auto& m) { (void)ReadProfileName(c, k, m, 2, 3); },
       {Request({0, 0xE1, 0x80, 11, 3})}},
      {"slot selection of console 1, profile 3",
       [](auto& c, auto& k, auto& m) {
         // The selection takes no console or profile argument but reads both from the model: 1 * 4
         // + 3 = 7.
         m.console_type = 1;
         m.profile_index = 3;
         (void)SelectActiveSlotExchange(c, k, m);
       },
       {Request({0, 0xE1, 0x80, 7, 0})}},
      {"name write ABC to console 0, profile 1",
       [](auto& c, auto& k, auto& m) {
         // The text to write comes from edit_name. Its length of 3 plus 29 bytes of 0xFF fills the
         // 32-byte name field.
         m.edit_name = "ABC";
         (void)WriteProfileName(c, k, m, 0, 1);
       },
       {Request(Concat({0, 0xE1, 0x00, 1, 3, 0x41, 0x42, 0x43}, std::vector<uint8_t>(29, 0xFF)))}},
      {"key pages written to console 2, profile 0",
       [](auto& c, auto& k, auto& m) {
         // Key 0 encodes code 14 as bit 6 of the second byte (0x40), turbo as 0x80 in the third
         // and speed 33 as 0x21. Key 9 is record 9 - 8 = 1 of its page, hence one kNone before it
         // and six after.
         PrepareEditKeys(m);
         (void)WriteKeyData(c, k, m, 2, 0);
       },
       {Request(Concat(Concat({0, 0xE1, 0x00, 8, 0}, {0x00, 0x40, 0x80, 0x21}), Repeat(kNone, 7))),
        Request(Concat(Concat(Concat({0, 0xE1, 0x00, 8, 1}, kNone), {0x01, 0x00, 0x00, 0x64}), Repeat(kNone, 6))),
        Request(Concat(Concat({0, 0xE1, 0x00, 8, 2}, Repeat(kNone, 7)), {0x00, 0x00, 0x80, 0x19}))}},
      {"live query", [](auto& c, auto&, auto& m) { PollInputState(c, m); },
       {Request({0, 0xD2, 0x80, 0, 0})}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The board is shared by the rows and keeps logging, so the log is emptied before each run.
    // The fresh model keeps one row's edits out of the next.
    board.requests.clear();
    Tavrel_Key_Data fresh;
    row.run(ch, clock, fresh);
    // Comparing the whole list checks the number and order of the frames as well as the zero bytes
    // behind the given heads.
    EXPECT_EQ(board.requests, row.requests);
  }
}

// Waits of each command, with a board that answers the first read.
TEST_F(SimBoardTest, EachCommandWaitsAsItsExchangeRuleSays) {
  // The clock collects waits until it is cleared, so each command is checked against its own list.
  // Three key pages with a wait on both sides of each send make six entries.
  EXPECT_EQ(ReadKeyData(ch, clock, model, 0, 0), Outcome::Answered);
  EXPECT_EQ(clock.waits, (std::vector<int>{10, 10, 10, 10, 10, 10}));  // before and after each send
  clock.waits.clear();
  EXPECT_EQ(ReadProfileName(ch, clock, model, 0, 0), Outcome::Answered);
  EXPECT_EQ(clock.waits, (std::vector<int>{10}));  // after the send
  clock.waits.clear();
  EXPECT_EQ(SelectActiveSlotExchange(ch, clock, model), Outcome::Answered);
  EXPECT_EQ(clock.waits, (std::vector<int>{10}));
  clock.waits.clear();
  EXPECT_EQ(WriteProfileName(ch, clock, model, 0, 0), Outcome::Answered);
  EXPECT_TRUE(clock.waits.empty());
  EXPECT_EQ(WriteKeyData(ch, clock, model, 0, 0), Outcome::Answered);
  EXPECT_EQ(clock.waits, (std::vector<int>{10, 10, 10}));  // before each acknowledgement read
  clock.waits.clear();
  PollInputState(ch, model);
  EXPECT_TRUE(clock.waits.empty());
}

// A link with no board behind it: a read finds only what a test has queued, so by default each
// exchange runs into its limit. Write results and link failures are set by hand.
class SilentLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
    auto owned = std::make_unique<ScriptedLink>();
    link = owned.get();
    ch.board_handle = std::move(owned);
  }
  // Not owned: it stays valid only as long as the channel keeps its handle.
  ScriptedLink* link = nullptr;
  DeviceChannel ch;
  CountingClock clock;
  Tavrel_Key_Data model;
};

TEST_F(SilentLinkTest, AnExchangeGivesUpAfter101Reads) {
  EXPECT_EQ(ReadProfileName(ch, clock, model, 1, 1), Outcome::NotAnswered);
  EXPECT_EQ(link->reads, 101);
  EXPECT_EQ(link->last_timeout_ms, kConfigReadTimeoutMs);
  // The default name counts from 1, so profile index 1 shows Config 2. Seeing it here means the
  // failed read left the model alone.
  EXPECT_EQ(model.console_status[1].profile_status[1].profile_name, "Config 2");
}

TEST_F(SilentLinkTest, AnUnacknowledgedKeyPageEndsTheWriteAfterIts101Waits) {
  const ProfileStatus before = model.CurrentProfile();
  // Code 5 differs from what the profile holds for nearly all keys, so storing an unacknowledged
  // page would break the comparison with the copy taken above.
  for (auto& key : model.edit_keys) key.mapped_code = 5;
  EXPECT_EQ(WriteKeyData(ch, clock, model, 0, 0), Outcome::NotAnswered);
  // One write means that the page is not sent again and that pages 1 and 2 are not tried after
  // page 0 fails.
  EXPECT_EQ(link->writes, 1);
  EXPECT_EQ(link->reads, 101);
  // One wait of 10 ms precedes each of the 101 reads, which makes 1010 ms of waiting for a single
  // unanswered page.
  EXPECT_EQ(clock.waits, std::vector<int>(101, 10));
  EXPECT_EQ(model.CurrentProfile(), before);  // nothing the board did not take
}

// A key page write acknowledgement repeats command and direction; what follows is not examined.
TEST_F(SilentLinkTest, AKeyWriteAcknowledgementMatchesOnCommandAndDirectionOnly) {
  link->answers = {Request({0, 0xE1, 0x80, 0, 0}),  // a read answer: not an acknowledgement
                   Request({0, 0xE1, 0x00, 0xA5, 0x5A}), Request({0, 0xE1, 0x00, 7, 9}),
                   Request({0, 0xE1, 0x00, 0xFF, 0xFF})};
  EXPECT_EQ(WriteKeyData(ch, clock, model, 0, 0), Outcome::Answered);
  EXPECT_EQ(link->writes, 3);
  EXPECT_EQ(link->reads, 4);  // one per page, plus the skipped read answer
  // A skipped answer costs a wait as well as a read: two of each for the first page, one for each
  // of the other two.
  EXPECT_EQ(clock.waits, std::vector<int>(4, 10));
}

// An acknowledgement that came too late for its own write waits in the queue; it must not pass
// for the acknowledgement of the next write, which the board never answers.
TEST_F(SilentLinkTest, AnAnswerLeftInTheQueueIsDroppedBeforeTheNextRequest) {
  // Command 0xE1 with direction 0x00 is all that a key page acknowledgement is matched on, so this
  // frame would be accepted if it were still queued when the reads begin.
  link->leftovers = {Request({0, 0xE1, 0x00, 0, 1})};
  const ProfileStatus before = model.CurrentProfile();
  for (auto& key : model.edit_keys) key.mapped_code = 5;
  EXPECT_EQ(WriteKeyData(ch, clock, model, 0, 0), Outcome::NotAnswered);
  EXPECT_EQ(link->drains, 2);  // the leftover, then an empty queue
  // Draining is counted apart from the reads and takes nothing from the attempts: the exchange
  // still gets its full number.
  EXPECT_EQ(link->reads, kMaxReadAttempts);
  EXPECT_EQ(model.CurrentProfile(), before);
}

// A board that keeps sending reports cannot hold a request in the draining: after 64 reads the
// request goes out, and its answer is found behind the rest.
TEST_F(SilentLinkTest, DrainingBeforeARequestIsBounded) {
  // Of the 100 reports, 64 are drained before the send. The other 36 are skipped as foreign
  // answers and the 37th read finds the name answer, which is still within the 101 attempts.
  link->leftovers.assign(100, Request({0, 0xD2, 0x80, 0, 0}));
  link->answers = {Request({0, 0xE1, 0x80, 5, 3})};
  EXPECT_EQ(ReadProfileName(ch, clock, model, 1, 1), Outcome::Answered);
  EXPECT_EQ(link->drains, kMaxLeftoverAnswers);
  EXPECT_EQ(link->writes, 1);
  EXPECT_EQ(link->reads, 100 - kMaxLeftoverAnswers + 1);
}

TEST_F(SilentLinkTest, AShortSendEndsTheExchangeWithoutReading) {
  // A complete send returns kFrameSize. Any other count that is not a failure leaves the request
  // unusable, but the board may still be there, so the outcome is NotAnswered and not BoardGone.
  link->write_result = 64;
  EXPECT_EQ(ReadProfileName(ch, clock, model, 0, 0), Outcome::NotAnswered);
  EXPECT_EQ(WriteProfileName(ch, clock, model, 0, 0), Outcome::NotAnswered);
  EXPECT_EQ(WriteKeyData(ch, clock, model, 0, 0), Outcome::NotAnswered);  // stops at the first page
  // One send for each of the three commands: a short send is not repeated.
  EXPECT_EQ(link->writes, 3);
  EXPECT_EQ(link->reads, 0);
}

TEST_F(SilentLinkTest, AFailedLinkIsTheBoardGoneAtOnce) {
  // A negative result is a failure of the link itself, unlike a short count, and it ends even the
  // commands with several pages at their first send.
  link->write_result = -1;
  EXPECT_EQ(ReadKeyData(ch, clock, model, 0, 0), Outcome::BoardGone);
  EXPECT_EQ(WriteKeyData(ch, clock, model, 0, 0), Outcome::BoardGone);
  EXPECT_EQ(link->reads, 0);

  link->write_result = kFrameSize;
  // Now the send succeeds and the failure shows only in the read. Each of the two commands must
  // stop at its first read instead of using up its 101 attempts.
  link->link_failed = true;
  EXPECT_EQ(ReadProfileName(ch, clock, model, 0, 0), Outcome::BoardGone);
  EXPECT_EQ(SelectActiveSlotExchange(ch, clock, model), Outcome::BoardGone);
  EXPECT_EQ(link->reads, 2);  // no further attempts on a dead link
}

TEST_F(SilentLinkTest, LivePollReadsOnceWithItsOwnLimitAndIgnoresTheSendResult) {
  // The poll goes on to its read even though the send failed; an answer that is there still
  // counts.
  link->write_result = -1;
  Frame answer = Request({0, 0xD2, 0x80, 0, 0});
  answer[37] = 0x01;
  link->answers.push_back(answer);
  EXPECT_TRUE(PollInputState(ch, model));
  EXPECT_EQ(link->reads, 1);
  EXPECT_EQ(link->last_timeout_ms, kLiveReadTimeoutMs);
  EXPECT_FALSE(PollInputState(ch, model));  // nothing more to read: no second attempt
  EXPECT_EQ(link->reads, 2);
}

// Reads, name writes and the slot selection take only an answer that repeats all four header
// bytes: one that differs in the section alone is skipped, costing one more read.
TEST_F(SilentLinkTest, AnAnswerOfAnotherSectionIsSkipped) {
  // The outcome is returned here, unlike in the golden rows, because accepting the second answer
  // is what is being tested.
  struct Row {
    const char* name;
    std::function<Outcome(DeviceChannel&, Clock&, Tavrel_Key_Data&)> run;
    std::vector<std::vector<uint8_t>> headers;  // command, direction, slot, section of each exchange
  };
  // c (channel), k (clock), m (model), as in the golden frames.
  const std::vector<Row> rows = {
      {"key pages of slot 5", [](auto& c, auto& k, auto& m) { return ReadKeyData(c, k, m, 1, 1); },
       {{0xE1, 0x80, 5, 0}, {0xE1, 0x80, 5, 1}, {0xE1, 0x80, 5, 2}}},
      {"name of slot 5", [](auto& c, auto& k, auto& m) { return ReadProfileName(c, k, m, 1, 1); },
       {{0xE1, 0x80, 5, 3}}},
      {"name write to slot 5",
       [](auto& c, auto& k, auto& m) { return WriteProfileName(c, k, m, 1, 1); },
       {{0xE1, 0x00, 5, 3}}},
      {"selection of slot 5",
       [](auto& c, auto& k, auto& m) {
         m.console_type = 1;
         m.profile_index = 1;
         return SelectActiveSlotExchange(c, k, m);
       },
       {{0xE1, 0x80, 5, 0}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The link lives through all rows, so its counter starts again for each one.
    link->reads = 0;
    for (const auto& header : row.headers) {
      Frame other = Request(Concat({0}, header));
      // Flips the lowest bit of the section: 0 becomes 1, 1 becomes 0, 2 becomes 3 and 3 becomes
      // 2. The decoy for a key page or a name is thus the header of a neighbouring section in the
      // same slot.
      other[4] ^= 1;
      link->answers.push_back(other);
      link->answers.push_back(Request(Concat({0}, header)));
    }
    EXPECT_EQ(row.run(ch, clock, model), Outcome::Answered);
    // Each exchange reads the decoy and then its own answer, so the three key pages take 6 reads
    // and a single exchange takes 2.
    EXPECT_EQ(link->reads, 2 * static_cast<int>(row.headers.size()));
    EXPECT_TRUE(link->answers.empty());
  }
}

TEST_F(SimBoardTest, AForeignAnswerIsSkippedAndTheRightOneUsed) {
  // Console 1, profile 1 is slot 5. The neighbour gets a different name so that data from the
  // wrong slot would be visible in the model.
  board.SetName(5, "Right");
  board.SetName(6, "Wrong");
  board.stale_first = true;
  EXPECT_EQ(ReadProfileName(ch, clock, model, 1, 1), Outcome::Answered);
  EXPECT_EQ(model.console_status[1].profile_status[1].profile_name, "Right");
}

TEST_F(SimBoardTest, AForeignLiveAnswerMakesThePollFail) {
  board.stale_first = true;
  // The board reports no key held, so accepting an answer would clear this mark. The poll has a
  // single read and the foreign answer uses it up; it does not go on to look for the right one.
  model.CurrentProfile().keys[3].pressed = true;
  board.held_keys = 0;
  EXPECT_FALSE(PollInputState(ch, model));
  EXPECT_TRUE(model.CurrentProfile().keys[3].pressed);  // unchanged on a failed tick
}

TEST_F(SimBoardTest, SlotsAbove11SendNothing) {
  // 3 * 4 + 0 and 2 * 4 + 4 both give 12, the first number past the last slot. The limit applies
  // to the computed slot, whichever of the two arguments is too large.
  EXPECT_EQ(ReadKeyData(ch, clock, model, 3, 0), Outcome::NotAnswered);
  EXPECT_EQ(ReadProfileName(ch, clock, model, 2, 4), Outcome::NotAnswered);
  EXPECT_EQ(WriteProfileName(ch, clock, model, 3, 0), Outcome::NotAnswered);
  EXPECT_EQ(WriteKeyData(ch, clock, model, 2, 4), Outcome::NotAnswered);
  EXPECT_TRUE(board.requests.empty());
}

TEST_F(SimBoardTest, ProfileFourOfConsoleZeroIsSlotFour) {
  // 0 * 4 + 4 = 4 is within range, so the request is sent. The model is filed by slot number too,
  // which puts the data under console 1, profile 0 and not past the four profiles of console 0.
  board.SetName(4, "Four");
  board.SetKey(4, 0, 9, true, 50);
  EXPECT_EQ(ReadKeyData(ch, clock, model, 0, 4), Outcome::Answered);
  EXPECT_EQ(ReadProfileName(ch, clock, model, 0, 4), Outcome::Answered);
  EXPECT_EQ(board.requests.back()[3], 4);
  const ProfileStatus& slot4 = model.console_status[1].profile_status[0];
  EXPECT_EQ(slot4.profile_name, "Four");
  EXPECT_EQ(slot4.keys[0].mapped_code, 9);
}

TEST_F(SimBoardTest, SlotSelectionSendsTheLow8BitsWithoutRangeTest) {
  model.console_type = 70;  // 70 * 4 + 1 = 281 = 0x119
  model.profile_index = 1;
  (void)SelectActiveSlotExchange(ch, clock, model);
  ASSERT_EQ(board.requests.size(), 1u);
  // The slot has one byte in the frame: 0x119 loses its high part and goes out as 0x19. The reads
  // and writes, in contrast, send nothing for such a slot.
  EXPECT_EQ(board.requests[0][3], 0x19);
}

TEST_F(SimBoardTest, WithoutAHandleNothingIsSentAndTheBoardIsGone) {
  // Dropping the handle leaves the simulated board itself alive, so its request log can still be
  // examined at the end.
  ch.board_handle.reset();
  EXPECT_EQ(WriteKeyData(ch, clock, model, 0, 0), Outcome::BoardGone);
  EXPECT_EQ(SelectActiveSlotExchange(ch, clock, model), Outcome::BoardGone);
  EXPECT_FALSE(PollInputState(ch, model));
  EXPECT_EQ(ReadProfileName(ch, clock, model, 0, 0), Outcome::BoardGone);
  EXPECT_EQ(WriteProfileName(ch, clock, model, 0, 0), Outcome::BoardGone);
  EXPECT_EQ(ReadKeyData(ch, clock, model, 0, 0), Outcome::BoardGone);
  EXPECT_TRUE(board.requests.empty());
}

TEST_F(SimBoardTest, AKeyReadIsAnsweredOnlyWhenAllThreePagesAreAndStopsAtTheFirstMissing) {
  for (int key = 0; key < kKeyCount; ++key) board.SetKey(3, key, 5, false, 50);
  // A reference into the model, so the checks below see what each read stores. Before any read,
  // key k is mapped to code k, which is how untouched keys are told from those set to 5.
  const auto& keys = model.console_status[0].profile_status[3].keys;

  board.drop_answers = 1;  // page 0 unanswered: pages 1 and 2 are not asked for
  EXPECT_EQ(ReadKeyData(ch, clock, model, 0, 3), Outcome::NotAnswered);
  EXPECT_EQ(board.requests.size(), 1u);
  EXPECT_EQ(keys[16].mapped_code, 16);  // untouched

  board.requests.clear();
  // Two sends pass and the third is cut short. Keys 0 and 15 are the ends of the two stored pages
  // and key 16 is the first of the missing one, so pages are stored one by one and not held back
  // until all have arrived.
  board.short_write_after = 2;  // page 2 fails at its send; the answered pages are stored
  EXPECT_EQ(ReadKeyData(ch, clock, model, 0, 3), Outcome::NotAnswered);
  EXPECT_EQ(keys[0].mapped_code, 5);
  EXPECT_EQ(keys[15].mapped_code, 5);
  EXPECT_EQ(keys[16].mapped_code, 16);
}

TEST_F(SimBoardTest, AWriteStoresOnlyTheAcknowledgedPagesAndName) {
  ProfileStatus& profile = model.console_status[1].profile_status[2];
  profile.profile_name = "Old";
  // This has to be a copy: profile refers into the model and changes with the write.
  const ProfileStatus before = profile;
  for (auto& key : model.edit_keys) key.mapped_code = 9;
  board.short_write_after = 1;  // page 0 is acknowledged, page 1 is cut short
  EXPECT_EQ(WriteKeyData(ch, clock, model, 1, 2), Outcome::NotAnswered);
  // Page 0 holds keys 0 to 7. Those take the new code 9, and key 8 onwards must keep what the copy
  // shows.
  for (int k = 0; k < kKeyCount; ++k) EXPECT_EQ(profile.keys[k].mapped_code, k < 8 ? 9 : before.keys[k].mapped_code) << k;

  board.silent = true;
  model.edit_name = "New";
  EXPECT_EQ(WriteProfileName(ch, clock, model, 1, 2), Outcome::NotAnswered);
  EXPECT_EQ(profile.profile_name, "Old");
}

TEST_F(SimBoardTest, DecodedKeysLeaveTheLastKeysSpeedOnTheProfile) {
  // Each key gets its own speed, from 20 to 43, all within the range that decoding accepts. The
  // profile has one speed field that every decoded key overwrites, so key 23 leaves 20 + 23 = 43
  // there.
  for (int key = 0; key < kKeyCount; ++key) board.SetKey(2, key, key, false, 20 + key);
  ASSERT_EQ(ReadKeyData(ch, clock, model, 0, 2), Outcome::Answered);
  const ProfileStatus& profile = model.console_status[0].profile_status[2];
  EXPECT_EQ(profile.turbo_speed, 43);
  EXPECT_EQ(profile.keys[10].turbo_speed, 30);
  EXPECT_EQ(profile.keys[10].key_code, 10);  // key_code is not the board's
}

TEST_F(SimBoardTest, AnAllFFNameLeavesTheNameAndSucceeds) {
  model.console_status[2].profile_status[0].profile_name = "Kept";
  // A field without any name bytes is still a valid answer. The command reports success and leaves
  // the model's name, so a caller that wants a default name has to see to it separately.
  EXPECT_EQ(ReadProfileName(ch, clock, model, 2, 0), Outcome::Answered);
  EXPECT_EQ(model.console_status[2].profile_status[0].profile_name, "Kept");
}

TEST_F(SimBoardTest, FullLoadFillsAllTwelveProfilesIn48Exchanges) {
  for (int slot = 0; slot < SimulatedBoard::kSlots; ++slot) {
    board.SetName(slot, "Slot " + std::to_string(slot));
    // The codes depend on both key and slot, so swapped slots or pages would show. The remainder
    // by 22 keeps them at 0 to 21, clear of no function (22) and of code 23, which shares the
    // turbo bit.
    for (int key = 0; key < kKeyCount; ++key) board.SetKey(slot, key, (key + slot) % 22, slot % 2 == 1, 25);
  }
  std::string load_error;
  // The settings path does not exist. The load still succeeds with an empty error text, so a
  // missing settings file is not a failure.
  const LoadResult loaded = LoadConfiguration(ch, clock, model, "/nonexistent/korvo/setting.ini", load_error);
  EXPECT_EQ(loaded.outcome, Outcome::Answered);
  EXPECT_EQ(load_error, "");
  EXPECT_EQ(model.slot_read, (std::array<bool, kSlotCount>{true, true, true, true, true, true, true, true, true,
                                                            true, true, true}));
  // Twelve slots with three key pages and one name each make 12 * 4 = 48. The first and last
  // frames show that a slot's key pages are asked for before its name.
  ASSERT_EQ(board.requests.size(), 48u);
  EXPECT_EQ(board.requests.front(), Request({0, 0xE1, 0x80, 0, 0}));
  EXPECT_EQ(board.requests.back(), Request({0, 0xE1, 0x80, 11, 3}));
  for (int slot = 0; slot < SimulatedBoard::kSlots; ++slot) {
    const ProfileStatus& profile = model.console_status[slot / 4].profile_status[slot % 4];
    EXPECT_EQ(profile.profile_name, "Slot " + std::to_string(slot));
    EXPECT_EQ(profile.keys[3].mapped_code, (3 + slot) % 22);
    EXPECT_EQ(profile.keys[3].turbo_on, slot % 2 == 1);
    EXPECT_EQ(profile.turbo_speed, 25);
  }
}

// Passes frames on to the board and pulls the plug after a given number of sends.
class UnplugAfter final : public BoardLink {
 public:
  // Owns the wrapped link but only refers to the board, which must outlive it.
  UnplugAfter(std::unique_ptr<BoardLink> inner, SimulatedBoard& board, int sends)
      : inner_(std::move(inner)), board_(board), sends_left_(sends) {}
  int Write(const Frame& frame) override {
    // The count is tested before it is lowered: with 21, the first 21 frames go through and the
    // 22nd finds 0 and unplugs before it is passed on. Later counts are negative, so this happens
    // once.
    if (sends_left_-- == 0) board_.Unplug();
    return inner_->Write(frame);
  }
  LinkRead Read(Frame& frame, int timeout_ms) override { return inner_->Read(frame, timeout_ms); }

 private:
  std::unique_ptr<BoardLink> inner_;
  SimulatedBoard& board_;
  int sends_left_;
};

TEST_F(SimBoardTest, UnpluggingHalfWayEndsTheLoadWithTheSlotsReadSoFar) {
  board.SetKey(5, 0, 9, false, 20);
  // The fixture's own link is moved into the wrapper before the handle is replaced. Five slots of
  // four sends make 20, so the 21st is page 0 of slot 5.
  ch.board_handle = std::make_unique<UnplugAfter>(std::move(ch.board_handle), board, 21);
  std::string load_error;
  const LoadResult loaded = LoadConfiguration(ch, clock, model, "/nonexistent/korvo/setting.ini", load_error);
  EXPECT_EQ(loaded.outcome, Outcome::BoardGone);
  EXPECT_EQ(loaded.failed_slot, 5);  // sends 20..23 are slot 5's; the 22nd send finds no board
  EXPECT_EQ(load_error, "Load Console 1,Profile 1,KeyData Error");
  // The board logs only frames that reached it; the send that found it unplugged is missing from
  // the log.
  EXPECT_EQ(board.requests.size(), 21u);
  // The mark stands for a completely read slot. Slot 5 stays unmarked although its first page has
  // already been stored in the model.
  for (int slot = 0; slot < kSlotCount; ++slot) EXPECT_EQ(model.slot_read[slot], slot < 5) << slot;
  EXPECT_EQ(model.console_status[1].profile_status[1].keys[0].mapped_code, 9);  // page 0 was answered
}

TEST_F(SimBoardTest, ASilentBoardEndsTheLoadAfterOneExchangesAttempts) {
  board.silent = true;
  std::string load_error;
  const LoadResult loaded = LoadConfiguration(ch, clock, model, "/nonexistent/korvo/setting.ini", load_error);
  EXPECT_EQ(loaded.outcome, Outcome::NotAnswered);
  EXPECT_EQ(loaded.failed_slot, 0);
  // After the first failure neither the name of slot 0 nor any later slot is asked for, so a
  // silent board costs the time of one exchange and not of 48.
  EXPECT_EQ(board.requests.size(), 1u);
  EXPECT_EQ(clock.total_ms, 20);  // the waits around one send; then 101 reads of 10 ms each
  EXPECT_EQ(load_error, "Load Console 0,Profile 0,KeyData Error");
}

// Passes frames on to the board, except requests for the listed slot and section: those are
// reported as sent and never reach the board, so they are never answered.
class LoseRequests final : public BoardLink {
 public:
  // Takes over the wrapped link and the list. Pairs are compared with bytes 3 and 4 of a frame,
  // whatever its command or direction, so a write to a listed place would be lost as well.
  LoseRequests(std::unique_ptr<BoardLink> inner, std::vector<std::pair<int, int>> lost)
      : inner_(std::move(inner)), lost_(std::move(lost)) {}
  int Write(const Frame& frame) override {
    const std::pair<int, int> slot_section{frame[3], frame[4]};
    // Reporting a full send makes the command go on to its reads and run out of attempts. A
    // smaller result would end the exchange at the send and test a different path.
    if (std::find(lost_.begin(), lost_.end(), slot_section) != lost_.end()) return kFrameSize;
    return inner_->Write(frame);
  }
  LinkRead Read(Frame& frame, int timeout_ms) override { return inner_->Read(frame, timeout_ms); }

 private:
  std::unique_ptr<BoardLink> inner_;
  std::vector<std::pair<int, int>> lost_;
};

TEST_F(SimBoardTest, TheLoadStopsAtTheFirstUnansweredReadAndNamesIt) {
  struct Case {
    std::vector<std::pair<int, int>> lost;  // slot, section
    int failed_slot;
    std::string load_error;
  };
  // The last row lists slot 6 before slot 3, but the load goes by slot number, so slot 3 is
  // reported and slot 6 is never reached. With nothing lost, the failed slot is -1.
  const Case cases[] = {
      {{}, -1, ""},
      {{{11, 2}}, 11, "Load Console 2,Profile 3,KeyData Error"},
      {{{4, 3}}, 4, "Load Console 1,Profile 0,ProfileName Error"},
      {{{6, 3}, {3, 1}}, 3, "Load Console 0,Profile 3,KeyData Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load_error);
    // Each case needs a fresh link. Otherwise the new wrapper would enclose the previous one and
    // the requests lost there would stay lost.
    Reopen();
    ch.board_handle = std::make_unique<LoseRequests>(std::move(ch.board_handle), c.lost);
    // With all marks set beforehand, the load has to clear those of the failed slot and of the
    // slots it no longer reaches; old marks would pass old data off as just read.
    model.slot_read.fill(true);  // marks of an earlier load
    std::string load_error;
    const LoadResult loaded = LoadConfiguration(ch, clock, model, "/nonexistent/korvo/setting.ini", load_error);
    EXPECT_EQ(loaded.outcome, c.failed_slot < 0 ? Outcome::Answered : Outcome::NotAnswered);
    EXPECT_EQ(loaded.failed_slot, c.failed_slot);
    EXPECT_EQ(load_error, c.load_error);
    for (int slot = 0; slot < kSlotCount; ++slot)
      EXPECT_EQ(model.slot_read[slot], c.failed_slot < 0 || slot < c.failed_slot) << slot;
  }
}

TEST_F(SimBoardTest, ASlotReadIsMarkedOnlyWhenBothReadsAreAnswered) {
  struct Case {
    std::vector<std::pair<int, int>> lost;  // slot, section
    Outcome outcome;
  };
  // The losses cover both halves of a slot: page 1 fails among the key pages, while section 3
  // fails at the name, after all keys have been read.
  const Case cases[] = {{{}, Outcome::Answered}, {{{7, 1}}, Outcome::NotAnswered}, {{{7, 3}}, Outcome::NotAnswered}};
  for (const Case& c : cases) {
    Reopen();
    ch.board_handle = std::make_unique<LoseRequests>(std::move(ch.board_handle), c.lost);
    // Slot 7 starts out marked, so a failed read must take the mark away and not merely leave it
    // unset.
    model.slot_read.fill(true);
    EXPECT_EQ(ReadSlot(ch, clock, model, 7), c.outcome);
    EXPECT_EQ(model.slot_read[7], c.outcome == Outcome::Answered);
    EXPECT_TRUE(model.slot_read[6]);  // other slots keep their marks
  }
}

// A name the field cannot carry whole is stored as the board holds it, not as it was asked for.
TEST_F(SimBoardTest, AWrittenNameIsStoredAsTheBoardHoldsIt) {
  // The first name is cut to the 32 bytes of the field. The second ends at its 0xFF byte, which a
  // read takes for the end of the name, so only Fight comes back.
  for (const std::string& asked : {std::string(40, 'N'), std::string("Fight\xFFStick")}) {
    model.edit_name = asked;
    ASSERT_EQ(WriteProfileName(ch, clock, model, 1, 2), Outcome::Answered);
    // An empty model shows what the board really holds, independent of what the writer stored in
    // its own.
    Tavrel_Key_Data fresh;
    ASSERT_EQ(ReadProfileName(ch, clock, fresh, 1, 2), Outcome::Answered);
    EXPECT_EQ(model.SlotProfile(6).profile_name, fresh.SlotProfile(6).profile_name);
  }
  EXPECT_EQ(model.SlotProfile(6).profile_name, "Fight");
}

TEST_F(SimBoardTest, WrittenKeysAndNamesReadBackFromTheBoard) {
  PrepareEditKeys(model);
  model.edit_name = "Round trip";
  EXPECT_EQ(WriteKeyData(ch, clock, model, 1, 2), Outcome::Answered);
  EXPECT_EQ(WriteProfileName(ch, clock, model, 1, 2), Outcome::Answered);

  Tavrel_Key_Data fresh;
  EXPECT_EQ(ReadKeyData(ch, clock, fresh, 1, 2), Outcome::Answered);
  EXPECT_EQ(ReadProfileName(ch, clock, fresh, 1, 2), Outcome::Answered);
  // Key 23 was edited with turbo off, but code 23 sets the turbo bit and reads back as turbo on.
  // The profiles can only be equal if the write stores the decoded form of the sent record and not
  // the edited setting.
  EXPECT_EQ(model.console_status[1].profile_status[2], fresh.console_status[1].profile_status[2])
      << "the writer's model is what a read finds, code 23's shared turbo bit included";
  const ProfileStatus& profile = fresh.console_status[1].profile_status[2];
  EXPECT_EQ(profile.profile_name, "Round trip");
  EXPECT_EQ(profile.keys[0].mapped_code, 14);
  EXPECT_TRUE(profile.keys[0].turbo_on);
  EXPECT_EQ(profile.keys[0].turbo_speed, 33);
  EXPECT_EQ(profile.keys[9].mapped_code, 0);
  EXPECT_EQ(profile.keys[5].mapped_code, kNoFunction);
}

TEST_F(SimBoardTest, SaveEditedKeysStampsOneSpeedAndWritesTheCurrentSlot) {
  model.console_type = 2;
  model.profile_index = 1;
  model.turbo_speed = 33;
  PrepareEditKeys(model);
  // A speed of its own on one key, which the save must replace with the model's common speed of
  // 33.
  model.edit_keys[4].turbo_speed = 77;
  EXPECT_EQ(SaveEditedKeys(ch, clock, model), Outcome::Answered);

  const ProfileStatus& profile = model.CurrentProfile();
  EXPECT_EQ(profile.turbo_speed, 33);
  for (int k = 0; k < kKeyCount; ++k) {
    EXPECT_EQ(profile.keys[k].turbo_speed, 33);
    EXPECT_EQ(model.edit_keys[k].turbo_speed, 33);
    // Console 2, profile 1 is slot 9. The common speed has to arrive in the profile, in the edit
    // keys and on the board alike.
    EXPECT_EQ(board.Key(9, k).turbo_speed, 33);
  }
  EXPECT_EQ(profile.keys[0].mapped_code, 14);
  // Three key pages and nothing else: saving the keys does not write the name.
  EXPECT_EQ(board.requests.size(), 3u);
  EXPECT_EQ(board.requests[2][3], 9);
}

TEST_F(SimBoardTest, LiveAnswerMarksExactlyTheHeldKeys) {
  // All keys start as pressed, so the poll has to clear the 23 released ones as well as keep the
  // held one.
  for (auto& key : model.CurrentProfile().keys) key.pressed = true;
  // Bit k stands for key k: 0x10 is bit 4, so key 4 is the one held.
  board.held_keys = 0x10;  // bytes 37..39 = 0x10, 0x00, 0x00
  ASSERT_TRUE(PollInputState(ch, model));
  EXPECT_EQ(ch.input_report[37], 0x10);
  EXPECT_EQ(ch.input_report[38], 0x00);
  EXPECT_EQ(ch.input_report[39], 0x00);
  for (int k = 0; k < kKeyCount; ++k) {
    EXPECT_EQ(model.CurrentProfile().keys[k].pressed, k == 4) << k;
    // The output keys follow the mapped code. A new model maps each key to its own number, so key
    // 4 shows up as output 4.
    EXPECT_EQ(model.output_keys[k].pressed, k == 4) << k;  // identity mapping
  }
}

// A reload of a board that holds no name for a slot: the slot shows the default name, not the
// name an earlier load (or an unacknowledged rename) left in the model.
TEST_F(SimBoardTest, ALoadGivesASlotWithoutANameOnTheBoardItsDefaultName) {
  // Slot 6 has a name on the board and slot 5 has none, while the model starts with the same
  // leftover in both. This separates a name that is read from one that is reset.
  board.SetName(6, "Kept");
  model.console_status[1].profile_status[1].profile_name = "Left over";
  model.console_status[1].profile_status[2].profile_name = "Left over";
  std::string load_error;
  ASSERT_EQ(LoadConfiguration(ch, clock, model, "/nonexistent/korvo/setting.ini", load_error).outcome,
            Outcome::Answered);
  // A name read alone would keep the leftover, because an empty field leaves the model as it is;
  // the load as a whole has to bring back the default.
  EXPECT_EQ(model.console_status[1].profile_status[1].profile_name, "Config 2");
  EXPECT_EQ(model.console_status[1].profile_status[2].profile_name, "Kept");
}

}  // namespace
