// The remap screen end to end: entering from the main screen, choosing keys and functions,
// All Default, Home and Save, with the frames the simulated board receives.
#include <array>
#include <string>
#include <vector>

#include "device/commands.h"
#include "ui/kit.h"
#include "window_fixture.h"

namespace {

// Plays the remap screen through clicks on named pictures and checks both the window's model and
// the frames a simulated board receives. On entry the current profile's keys are copied to
// edit_keys; choices change that copy, Save writes it as three key pages and then selects the
// slot, and Home leaves with the slot selection alone. Save, Home and All Default work in two
// stages: the picture is marked at once, and the rest follows in Settle. Keys set on the board
// must be in place before OpenRemap, which loads them.
constexpr int kSlot = 0;

// The frames the board received since `from`.
std::vector<Frame> RequestsSince(const SimulatedBoard& board, size_t from) {
  // Returns copies, so a later request cannot disturb the result. The value of from must not
  // exceed the current count; one taken just before a click gives the frames sent from that click
  // on.
  return {board.requests.begin() + static_cast<std::ptrdiff_t>(from), board.requests.end()};
}

bool IsKeyPageWrite(const Frame& f, int page) {
  return f[1] == ConfigCommand && f[2] == kDirWrite && f[3] == kSlot && f[4] == page;
}
// A slot selection has 0 in byte 4, as a write of key page 0 does, so only the direction byte
// tells the two apart.
bool IsSlotSelection(const Frame& f) {
  return f[1] == ConfigCommand && f[2] == kDirRead && f[3] == kSlot && f[4] == 0;
}

// The four record bytes of key k in its page write.
std::array<uint8_t, 4> RecordOf(const Frame& page_write, int k) {
  // A page holds eight 4-byte records from byte 5 on: key 14 gives 14 % 8 = 6, so its record
  // starts at 5 + 24 = 29. Key 6 gives 29 too, so the caller must pass the frame of page k / 8.
  const int at = 5 + 4 * (k % 8);
  return {page_write[at], page_write[at + 1], page_write[at + 2], page_write[at + 3]};
}

}  // namespace

class RemapScreenTest : public WindowFixture {
 protected:
  // Loads the board's slot 0 and opens the remap screen from the main screen.
  void OpenRemap(int ui_language = 2) {
    StartOnMainScreen(0, 0, ui_language);
    EnterAgain();
  }
  // Needs the main screen in front, as after Home. Each entry makes a fresh working copy, which
  // shows what was kept and what was dropped.
  void EnterAgain() {
    Click("Main_Image_Remap");
    Settle();
    ASSERT_EQ(Page(), 3);
  }
  QString PictureOf(const char* control) const { return Find<PictureControl>(control)->pictureName; }
  // The choice pictures showing their marked form.
  QStringList MarkedChoices() const {
    QStringList marked;
    // The search covers the whole form and gathers every marked choice, so an old mark that was
    // not removed would show up in the list.
    for (auto* picture : form->findChildren<PictureControl*>())
      if (picture->objectName().startsWith("Remap_Image_Set_") && picture->pictureName.endsWith("_MARK"))
        marked << picture->objectName();
    return marked;
  }
};

TEST_F(RemapScreenTest, EntryCopiesTheProfileAndDrawsItsKeys) {
  // Key 6 is the down key and function 14 is A, so the down key is drawn as A while the A key,
  // left alone, shows A too.
  board.SetKey(kSlot, 6, 14, false, 33);
  board.SetKey(kSlot, 23, 23, false, 25);
  OpenRemap();
  const ProfileStatus& profile = form->model().CurrentProfile();
  EXPECT_EQ(form->model().edit_keys, profile.keys);
  EXPECT_EQ(form->model().turbo_speed, kEachKeysOwnSpeed) << "the remap screen changes no speed";
  EXPECT_EQ(PictureOf("Remap_Image_DDown"), "PNG_BUTTON_A");
  EXPECT_EQ(PictureOf("Remap_Image_A"), "PNG_BUTTON_A");
  EXPECT_TRUE(Shows("Remap_Image_Set_Default", "PNG_REMAP_SET_DEFAULT"));
  EXPECT_TRUE(MarkedChoices().isEmpty());
  EXPECT_EQ(Find<LabelControl>("Remap_Label_Console")->text(), "Xbox One/Series X|S");
  EXPECT_EQ(Find<LabelControl>("Remap_Label_Save")->text(), "Save");
  EXPECT_EQ(Find<PictureControl>("Remap_Image_DUp")->pos(), QPoint(290, 465));
  EXPECT_FALSE(probe().edit().key_selected);
  EXPECT_EQ(probe().edit().selected_key, -1);
  EXPECT_FALSE(probe().main_live_poll()->isActive());
}

TEST_F(RemapScreenTest, KeyRemappedToASavesThreePagesThenSelectsTheSlot) {
  OpenRemap();
  Click("Remap_Image_DDown");
  EXPECT_EQ(PictureOf("Remap_Image_DDown"), "PNG_BUTTON_DDOWN_MARK");
  EXPECT_EQ(MarkedChoices(), QStringList{"Remap_Image_Set_DDown"});

  Click("Remap_Image_Set_A");
  EXPECT_EQ(form->model().edit_keys[6].mapped_code, 14);
  EXPECT_TRUE(probe().edit().changes_pending);
  EXPECT_EQ(PictureOf("Remap_Image_DDown"), "PNG_BUTTON_A_MARK");
  EXPECT_EQ(MarkedChoices(), QStringList{"Remap_Image_Set_A"});
  EXPECT_EQ(form->model().CurrentProfile().keys[6].mapped_code, 6) << "only the working copy changes";

  const size_t before = board.requests.size();
  Click("Remap_Label_Save");
  EXPECT_TRUE(Shows("Remap_Image_Save", "PNG_BUTTON_SAVE_MARK"));
  EXPECT_EQ(probe().pending_action(), RemapSave);
  Settle();

  const std::vector<Frame> sent = RequestsSince(board, before);
  ASSERT_EQ(sent.size(), 4u);
  for (int page = 0; page < 3; ++page) EXPECT_TRUE(IsKeyPageWrite(sent[page], page)) << page;
  EXPECT_TRUE(IsSlotSelection(sent[3]));
  // The first two bytes are a bit mask, low byte first, with bit n for function n: 1 << 14 is
  // 0x4000, sent as 00 40, and 1 << 5 is 0x20, sent as 20 00.
  EXPECT_EQ(RecordOf(sent[0], 6), (std::array<uint8_t, 4>{0x00, 0x40, 0x00, 0x14}));
  EXPECT_EQ(RecordOf(sent[0], 5), (std::array<uint8_t, 4>{0x20, 0x00, 0x00, 0x14}));
  EXPECT_EQ(RecordOf(sent[1], 14), (std::array<uint8_t, 4>{0x00, 0x40, 0x00, 0x14})) << "A keeps its own function";

  EXPECT_EQ(board.Key(kSlot, 6).mapped_code, 14);
  EXPECT_EQ(form->model().CurrentProfile().keys[6].mapped_code, 14);
  EXPECT_FALSE(probe().edit().changes_pending);
  EXPECT_EQ(Page(), 2);
  EXPECT_TRUE(Shows("Remap_Image_Save", "PNG_BUTTON_SAVE"));
}

// The remap screen changes no speed: a save keeps each key's own (not key 23's), whether the
// turbo keys agree or differ.
TEST_F(RemapScreenTest, SaveKeepsEveryKeysSpeed) {
  struct Case {
    std::vector<std::array<int, 3>> keys;  // key, turbo on, speed; every other key at 100
  };
  // The turbo keys agree at 50 in the first case and differ, 50 and 25, in the second, where key
  // 6, the one remapped, also has its own speed with turbo off.
  const Case cases[] = {
      {{{13, 1, 50}, {14, 1, 50}}},
      {{{13, 1, 50}, {14, 1, 25}, {6, 0, 33}}},
  };
  for (const Case& c : cases) {
    // The board outlives the window and still holds the first case's remap, so all 24 keys go back
    // to their own function at speed 100 before the case's own keys are set.
    for (int k = 0; k < 24; ++k) board.SetKey(kSlot, k, k, false, 100);
    for (const auto& [key, turbo, speed] : c.keys) board.SetKey(kSlot, key, key, turbo != 0, speed);
    OpenRemap();
    Click("Remap_Image_DDown");
    Click("Remap_Image_Set_A");
    Click("Remap_Label_Save");
    Settle();
    ASSERT_EQ(Page(), 2);
    EXPECT_EQ(board.Key(kSlot, 6).mapped_code, 14);
    // Key 23 is left out of the comparison. In the second case the loop expects 33 for key 6, 50
    // for 13, 25 for 14 and 100 for the others.
    for (int k = 0; k < 23; ++k) {
      int speed = 100;
      for (const auto& [key, turbo, held] : c.keys)
        if (key == k) speed = held;
      EXPECT_EQ(board.Key(kSlot, k).turbo_speed, speed) << k;
    }
    form.reset();
  }
}

TEST_F(RemapScreenTest, HomeDiscardsTheChanges) {
  OpenRemap();
  Click("Remap_Image_DDown");
  Click("Remap_Image_Set_A");
  ASSERT_TRUE(probe().edit().changes_pending);

  const size_t before = board.requests.size();
  Click("Remap_Image_Home");
  EXPECT_TRUE(Shows("Remap_Image_Home", "PNG_REMAP_HOME_MARK"));
  Settle();
  EXPECT_EQ(Page(), 2);
  EXPECT_TRUE(Shows("Remap_Image_Home", "PNG_REMAP_HOME"));
  const std::vector<Frame> sent = RequestsSince(board, before);
  ASSERT_EQ(sent.size(), 1u) << "only the slot selection";
  EXPECT_TRUE(IsSlotSelection(sent[0]));
  EXPECT_EQ(form->model().CurrentProfile().keys[6].mapped_code, 6);

  // Entering again shows that the working copy was dropped too: it is made anew from the profile,
  // where key 6 still sends 6.
  EnterAgain();
  EXPECT_EQ(PictureOf("Remap_Image_DDown"), "PNG_BUTTON_DDOWN");
  EXPECT_EQ(form->model().edit_keys[6].mapped_code, 6);
  EXPECT_FALSE(probe().edit().changes_pending);
}

TEST_F(RemapScreenTest, TheCurrentFunctionChangesNothingButDefaultCountsAsAChange) {
  OpenRemap();
  Click("Remap_Image_DDown");
  // Key 6 already sends 6. Choosing that function leaves changes_pending false, yet Default, which
  // also stores 6, sets it and so makes Save active.
  Click("Remap_Image_Set_DDown");
  EXPECT_FALSE(probe().edit().changes_pending);

  Click("Remap_Image_Set_Default");
  EXPECT_TRUE(probe().edit().changes_pending);
  EXPECT_EQ(form->model().edit_keys[6].mapped_code, 6) << "Default stores the key's own code, never 23";
  EXPECT_EQ(MarkedChoices(), QStringList{"Remap_Image_Set_DDown"});

  const size_t before = board.requests.size();
  Click("Remap_Label_Save");
  Settle();
  const std::vector<Frame> sent = RequestsSince(board, before);
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(RecordOf(sent[0], 6), (std::array<uint8_t, 4>{0x40, 0x00, 0x00, 0x14})) << "the unchanged profile";
}

TEST_F(RemapScreenTest, AChoiceBeforeAnyKeyChangesNothingAndSaveStaysInactive) {
  OpenRemap();
  const auto keys = form->model().edit_keys;
  Click("Remap_Image_Set_A");
  EXPECT_EQ(form->model().edit_keys, keys);
  EXPECT_FALSE(probe().edit().changes_pending);
  EXPECT_TRUE(MarkedChoices().isEmpty());

  const size_t before = board.requests.size();
  Click("Remap_Label_Save");
  EXPECT_TRUE(Shows("Remap_Image_Save", "PNG_BUTTON_SAVE"));
  EXPECT_FALSE(probe().action_timer()->isActive());
  EXPECT_EQ(probe().pending_action(), NoAction);
  Settle();
  EXPECT_EQ(Page(), 3);
  EXPECT_EQ(board.requests.size(), before);
}

TEST_F(RemapScreenTest, AllDefaultResetsEveryKeyHiddenOnesToo) {
  // The three keys differ in kind: one sends another key's function, one has no function and one
  // is not on the screen.
  board.SetKey(kSlot, 6, 14, false, 20);
  board.SetKey(kSlot, 4, kNoFunction, false, 20);
  board.SetKey(kSlot, 20, 3, false, 20);  // a key no screen shows
  OpenRemap();
  Click("Remap_Image_DDown");
  ASSERT_TRUE(probe().edit().key_selected);

  Click("Remap_Image_All_Default");
  EXPECT_TRUE(Shows("Remap_Image_All_Default", "PNG_REMAP_ALL_DEFAULT_MARK"));
  Settle();
  EXPECT_TRUE(Shows("Remap_Image_All_Default", "PNG_REMAP_ALL_DEFAULT"));
  for (const KeySetting& key : form->model().edit_keys) EXPECT_EQ(key.mapped_code, key.key_code) << key.key_code;
  EXPECT_FALSE(probe().edit().key_selected);
  EXPECT_EQ(probe().edit().selected_key, -1);
  EXPECT_TRUE(probe().edit().changes_pending);
  EXPECT_EQ(PictureOf("Remap_Image_DDown"), "PNG_BUTTON_DDOWN");
  EXPECT_EQ(PictureOf("Remap_Image_DUp"), "PNG_BUTTON_DUP");
  EXPECT_TRUE(MarkedChoices().isEmpty());

  Click("Remap_Label_Save");
  EXPECT_EQ(probe().pending_action(), RemapSave) << "Save is active";
}

// What a chosen key shows for the function it sends now, including codes with no choice of
// their own and a code outside the tables (which must not index them).
TEST_F(RemapScreenTest, AChosenKeyMarksItsPictureAndItsCurrentChoice) {
  struct Row {
    int mapped_code;
    const char* key_picture;
    const char* key_mark;
    QStringList marked_choices;
  };
  const Row rows[] = {
      {5, "PNG_BUTTON_DRIGHT", "PNG_BUTTON_DRIGHT_MARK", {"Remap_Image_Set_DRight"}},
      {kNoFunction, "PNG_BUTTON_NULL", "PNG_BUTTON_NULL_MARK", {"Remap_Image_Set_NULL"}},
      {17, "PNG_BUTTON_NULL", "PNG_BUTTON_NULL_MARK", {}},
      {0, "PNG_BUTTON_NULL", "PNG_BUTTON_NULL_MARK", {}},
      {30, "PNG_BUTTON_NULL", "PNG_BUTTON_NULL_MARK", {}},
  };
  // The first entry loads the board, then Home returns to the main screen, where the loop can
  // change the loaded profile.
  OpenRemap();
  Click("Remap_Image_Home");
  Settle();
  for (const Row& row : rows) {
    // The code goes straight into the loaded profile and not through the board, so that entry
    // copies it as it is, even 30, which is no key's own code.
    form->model().CurrentProfile().keys[12].mapped_code = row.mapped_code;
    EnterAgain();
    EXPECT_EQ(PictureOf("Remap_Image_Y"), row.key_picture) << row.mapped_code;
    Click("Remap_Image_Y");
    EXPECT_EQ(PictureOf("Remap_Image_Y"), row.key_mark) << row.mapped_code;
    EXPECT_EQ(MarkedChoices(), row.marked_choices) << row.mapped_code;
    Click("Remap_Image_Home");
    Settle();
  }
}

TEST_F(RemapScreenTest, ChoosingAnotherKeyLeavesOnlyItHighlighted) {
  OpenRemap();
  Click("Remap_Image_DDown");
  Click("Remap_Image_Set_B");
  // Moving to X takes the mark off the down key but keeps its new B picture, and the marked choice
  // follows X's current function, 15.
  Click("Remap_Image_X");
  EXPECT_EQ(probe().edit().selected_key, 15);
  EXPECT_EQ(PictureOf("Remap_Image_DDown"), "PNG_BUTTON_B");
  EXPECT_EQ(PictureOf("Remap_Image_X"), "PNG_BUTTON_X_MARK");
  EXPECT_EQ(MarkedChoices(), QStringList{"Remap_Image_Set_X"});
  Click("Remap_Image_Set_B");
  EXPECT_EQ(form->model().edit_keys[15].mapped_code, 13) << "two keys may send the same function";
  EXPECT_EQ(form->model().edit_keys[6].mapped_code, 13);
}

// Screenshots of a remap in progress, for a look at the layout of both languages.
TEST_F(RemapScreenTest, ScreenshotEnglish) {
  OpenRemap(2);
  Click("Remap_Image_DDown");
  Click("Remap_Image_Set_A");
  // Grabbed before any save, so that the down key and its choice are still shown marked.
  Grab("remap_en");
  EXPECT_EQ(Find<LabelControl>("Remap_Label_All_Default")->text(), "All Default");
}

// Repeats the English steps with language 1, so that the two pictures can be compared side by
// side.
TEST_F(RemapScreenTest, ScreenshotChinese) {
  OpenRemap(1);
  Click("Remap_Image_DDown");
  Click("Remap_Image_Set_A");
  Grab("remap_zh");
  EXPECT_EQ(Find<LabelControl>("Remap_Label_All_Default")->text(), "默認設定");
}
