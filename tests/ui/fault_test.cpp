// The window against a misbehaving board: unplugged in the middle of a load or a save, silent,
// ignoring some requests, sending stale or foreign answers, or cutting a write short. Every job
// ends on a screen that takes input, within one exchange's attempts after the first failure; the
// user is told once; and the model holds only what the board sent or acknowledged.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/commands.h"
#include "ui/kit.h"
#include "window_fixture.h"

namespace {

constexpr int kSlots = 12;
constexpr int kLoadExchanges = kSlots * 4 + 1;  // three key pages and a name per slot, then the slot selection

// What the link between the window and the board does wrong, and what went through it.
struct FaultPlan {
  int unplug_before_write = -1;  // index of the write (from the start) before which the board goes away
  std::function<void()> unplug;
  bool stale = false;            // every answer is preceded by the previous one (or a foreign one)
  int writes = 0;
  int reads = 0;  // reads that wait for an answer (not those that empty the queue before a request)
};

class FaultLink final : public BoardLink {
 public:
  FaultLink(std::unique_ptr<BoardLink> inner, FaultPlan& plan) : inner_(std::move(inner)), plan_(plan) {}

  int Write(const Frame& frame) override {
    if (plan_.writes++ == plan_.unplug_before_write && plan_.unplug) plan_.unplug();
    stale_served_ = false;
    return inner_->Write(frame);
  }

  LinkRead Read(Frame& frame, int timeout_ms) override {
    if (timeout_ms > 0) ++plan_.reads;
    if (plan_.stale && !stale_served_) {
      stale_served_ = true;
      frame = last_answer_;
      return LinkRead::Report;
    }
    const LinkRead read = inner_->Read(frame, timeout_ms);
    if (read == LinkRead::Report) last_answer_ = frame;
    return read;
  }

 private:
  // Before any real answer: the header of a name answer of the last slot, payload all set.
  static Frame Foreign() {
    Frame f{};
    f.fill(0xFF);
    f[0] = 0;
    f[1] = ConfigCommand;
    f[2] = kDirRead;
    f[3] = kSlots - 1;
    f[4] = kNameSection;
    return f;
  }

  std::unique_ptr<BoardLink> inner_;
  FaultPlan& plan_;
  Frame last_answer_ = Foreign();
  bool stale_served_ = false;
};

class FaultTransport final : public Transport {
 public:
  FaultTransport(std::unique_ptr<Transport> inner, FaultPlan& plan) : inner_(std::move(inner)), plan_(plan) {}
  OpenResult OpenBoard(uint16_t vendor_id, uint16_t product_id) override {
    OpenResult result = inner_->OpenBoard(vendor_id, product_id);
    if (result.link) result.link = std::make_unique<FaultLink>(std::move(result.link), plan_);
    return result;
  }

 private:
  std::unique_ptr<Transport> inner_;
  FaultPlan& plan_;
};

const ProfileStatus& ProfileOf(const Tavrel_Key_Data& model, int slot) {
  return model.console_status[slot / 4].profile_status[slot % 4];
}

}  // namespace

class FaultTest : public WindowFixture {
 public:
  void SetUp() override {
    WindowFixture::SetUp();
    transport = std::make_unique<FaultTransport>(board.MakeTransport(), plan);
    // A different content in every slot, unlike the model's defaults, on all three pages.
    for (int slot = 0; slot < kSlots; ++slot) {
      board.SetKey(slot, 0, (slot + 3) % 22, slot % 2 == 0, 50);
      board.SetKey(slot, 9, 23, true, 33);
      board.SetKey(slot, 17, slot, false, 25);
      board.SetKey(slot, 23, 2, true, 100 - slot);
      board.SetName(slot, "Slot " + std::to_string(slot));
    }
    WriteSettings("[ConsoleSelect]\nconsole_type=0\nprofile_Index=0\n");
  }

  // The profile the load makes of what the board holds in the slot.
  ProfileStatus FromBoard(int slot) const {
    ProfileStatus profile = ProfileOf(Tavrel_Key_Data(), slot);
    for (int k = 0; k < kKeyCount; ++k) {
      const KeyRecord record = board.Key(slot, k);
      profile.keys[k].mapped_code = record.mapped_code;
      profile.keys[k].turbo_speed = record.turbo_speed;
      profile.keys[k].turbo_on = record.turbo_on;
    }
    profile.turbo_speed = profile.keys[kKeyCount - 1].turbo_speed;
    profile.profile_name = board.Name(slot);
    return profile;
  }

  // The remap screen with key 6 (down) remapped to A, ready to save.
  void EditOnRemapScreen() {
    Click("Main_Image_Remap");
    Settle();
    ASSERT_EQ(Page(), 3);
    Click("Remap_Image_DDown");
    Click("Remap_Image_Set_A");
    ASSERT_EQ(form->model().edit_keys[6].mapped_code, 14);
    ASSERT_TRUE(probe().edit().changes_pending);
  }

  FaultPlan plan;
};

TEST_F(FaultTest, UnpluggedDuringALoadShowsTheInstructionsWithoutAMessage) {
  // Slots 0..4 are read whole (four writes each); the board is gone before the 21st write.
  plan.unplug_before_write = 5 * 4;
  plan.unplug = [this] {
    // The removal message waits in the queue while the job blocks; it is delivered below.
    auto deliver = board.on_hotplug;
    board.on_hotplug = nullptr;
    board.Unplug();
    board.on_hotplug = deliver;
  };
  Start();
  Settle();

  EXPECT_EQ(Page(), 0);
  EXPECT_FALSE(form->BoardHeld());
  EXPECT_TRUE(dialogs.messages.isEmpty());
  for (int slot = 0; slot < kSlots; ++slot) EXPECT_EQ(form->model().slot_read[slot], slot < 5) << slot;
  for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(ProfileOf(form->model(), slot), FromBoard(slot)) << slot;
  EXPECT_EQ(plan.reads, 5 * 4) << "failed sends make no reads";

  form->OnHotplug({kDeviceRemoveComplete, kDeviceTypeInterface});  // the late removal changes nothing
  EXPECT_EQ(Page(), 0);
  board.Plug();
  Settle();
  EXPECT_EQ(Page(), 2);
  for (int slot = 0; slot < kSlots; ++slot) EXPECT_TRUE(form->model().slot_read[slot]) << slot;
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(FaultTest, ASilentBoardEndsTheLoadAfterOneExchangesAttemptsAndIsTold) {
  board.silent = true;
  Start();
  ASSERT_EQ(probe().pending_job(), LoadAll);
  const long long waited_before = clock.total_ms;
  Settle();

  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(plan.writes, 1) << "no slot selection after a failed load either";
  EXPECT_EQ(plan.reads, kMaxReadAttempts);
  EXPECT_EQ(clock.total_ms - waited_before, 20) << "the waits around one send; the reads add 101 x 10 ms";
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(dialogs.messages[0],
            "Profile 1 of Xbox One/Series X|S could not be read from the board.\n"
            "Check that the board is connected and in configuration mode, then choose the profile again. "
            "If it still cannot be read, unplug the board and plug it in again.");
  for (int n = 1; n <= 4; ++n)
    EXPECT_EQ(Find<LabelControl>(qPrintable(QString("Main_Label_Profile%1").arg(n)))->text(), "Not read");
  EXPECT_EQ(Find<LabelControl>("Main_Label_ProfileName")->text(), "Not read");
  EXPECT_FALSE(Find<PictureControl>("Main_Image_D_Up")->isVisible()) << "no keys the board may not hold";
  EXPECT_TRUE(probe().main_live_poll()->isActive());
  EXPECT_FALSE(probe().job_timer()->isActive());
  Grab("fault_not_read");
}

TEST_F(FaultTest, AProfileNotReadIsMarkedAndRefusedForEditingButCanBeChosen) {
  board.ignores = [](const Frame& f) { return f[2] == kDirRead && f[3] == 2 && f[4] == 1; };  // slot 2, page 1
  Start(1);
  Settle();
  ASSERT_EQ(Page(), 2);
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(dialogs.messages[0].contains("Xbox One/Series X|S")) << qPrintable(dialogs.messages[0]);
  EXPECT_TRUE(dialogs.messages[0].contains("3")) << "profile 3";
  EXPECT_EQ(Find<LabelControl>("Main_Label_Profile3")->text(), QString::fromUtf8("未讀取"));
  EXPECT_EQ(Find<LabelControl>("Main_Label_Profile2")->text(), "Slot 1");
  const KeyRecord answered = board.Key(2, 0);
  EXPECT_EQ(ProfileOf(form->model(), 2).keys[0].mapped_code, answered.mapped_code) << "page 0 was answered";

  Click("Main_Image_Profile3");  // choosing it is allowed, and reads it again: still refused
  Settle();
  EXPECT_EQ(form->model().profile_index, 2);
  EXPECT_FALSE(form->model().slot_read[2]);
  ASSERT_EQ(dialogs.messages.size(), 2);
  EXPECT_EQ(dialogs.messages[1], dialogs.messages[0]);
  const size_t sent = board.requests.size();
  for (const char* edit : {"Main_Image_Remap", "Main_Image_Turbo", "Main_Image_Edit", "Main_Image_Expro",
                           "Main_Image_Import"}) {
    Click(edit);
    Settle();
    EXPECT_EQ(Page(), 2) << edit;
  }
  EXPECT_EQ(dialogs.messages.size(), 2 + 5);
  EXPECT_EQ(dialogs.messages.last(), dialogs.messages.first());
  EXPECT_TRUE(dialogs.save_offers.empty());
  EXPECT_TRUE(dialogs.open_folders.isEmpty());
  EXPECT_EQ(board.requests.size(), sent);

  EXPECT_FALSE(Find<PictureControl>("Main_Image_D_Up")->isVisible());
  Click("Main_Image_Profile2");  // a profile that was read can be edited
  Settle();
  EXPECT_TRUE(Find<PictureControl>("Main_Image_D_Up")->isVisible());
  Click("Main_Image_Remap");
  Settle();
  EXPECT_EQ(Page(), 3);
}

TEST_F(FaultTest, StaleAndForeignAnswersAreIgnoredDuringALoad) {
  plan.stale = true;
  Start();
  Settle();

  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(MainWindowProbe(*form).load_error(), "");
  EXPECT_EQ(plan.reads, 2 * kLoadExchanges) << "each exchange reads past one stale answer";
  for (int slot = 0; slot < kSlots; ++slot) EXPECT_EQ(ProfileOf(form->model(), slot), FromBoard(slot)) << slot;
}

TEST_F(FaultTest, AForeignLiveAnswerChangesNothing) {
  Start();
  Settle();
  ASSERT_EQ(Page(), 2);
  const QString up_before = Find<PictureControl>("Main_Image_D_Up")->pictureName;
  board.held_keys = 1u << 4;  // up
  plan.stale = true;
  ASSERT_TRUE(Tick(probe().main_live_poll()));
  for (const KeySetting& key : form->model().CurrentProfile().keys) EXPECT_FALSE(key.pressed);
  for (const KeySetting& key : form->model().output_keys) EXPECT_FALSE(key.pressed);
  EXPECT_EQ(Find<PictureControl>("Main_Image_D_Up")->pictureName, up_before);

  plan.stale = false;
  ASSERT_TRUE(Tick(probe().main_live_poll()));
  EXPECT_TRUE(form->model().CurrentProfile().keys[4].pressed);
  EXPECT_NE(Find<PictureControl>("Main_Image_D_Up")->pictureName, up_before);
}

TEST_F(FaultTest, AShortWriteDuringASaveKeepsTheEditsAndOnlyTheAcknowledgedPage) {
  Start();
  Settle();
  ASSERT_EQ(Page(), 2);
  EditOnRemapScreen();
  const KeyRecord page1_key = board.Key(0, 9);
  board.short_write_after = 1;  // the page 1 write comes back short
  const size_t before = board.requests.size();
  Click("Remap_Label_Save");
  Settle();

  const std::vector<Frame> sent(board.requests.begin() + static_cast<std::ptrdiff_t>(before), board.requests.end());
  ASSERT_EQ(sent.size(), 2u + 4u) << "no page 2, no slot selection; then the slot is read again";
  EXPECT_EQ(sent[0][2], kDirWrite);
  EXPECT_EQ(sent[0][4], 0);
  EXPECT_EQ(sent[1][2], kDirWrite);
  EXPECT_EQ(sent[1][4], 1);
  for (size_t i = 2; i < sent.size(); ++i) EXPECT_EQ(sent[i][2], kDirRead) << i;
  EXPECT_TRUE(form->model().slot_read[0]) << "read again, it is known";
  EXPECT_EQ(board.Key(0, 6).mapped_code, 14) << "page 0 arrived";
  EXPECT_EQ(board.Key(0, 9).mapped_code, page1_key.mapped_code) << "page 1 did not";
  EXPECT_EQ(Page(), 3) << "still on the remap screen";
  EXPECT_TRUE(probe().edit().changes_pending);
  EXPECT_EQ(form->model().edit_keys[6].mapped_code, 14);
  EXPECT_EQ(form->model().CurrentProfile(), FromBoard(0)) << "the model is what the board holds";
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(dialogs.messages[0], "The board did not take the change.\nCheck the connection, then save again.");
}

// The name dialog's confirmation of "Renamed".
void RenameAsTheDialogDoes(FaultTest& t) {
  t.form->model().edit_name = "Renamed";
  t.form->RequestJob(WriteName, Saving);
}

// An import, through the open dialog, of a file named "Imported" whose key 3 sends code 12.
void ImportAFile(FaultTest& t) {
  Tavrel_Key_Data other;
  other.CurrentProfile().profile_name = "Imported";
  other.CurrentProfile().keys[3].mapped_code = 12;
  const QString path = t.folder.path() + "/in.bin";
  ASSERT_EQ(other.WriteProfileFile(path.toStdString()), ProfileFileResult::Written);
  t.dialogs.open_answers.push_back(path);
  t.dialogs.confirm_answers.push_back(true);
  t.Click("Main_Image_Import");
}

// How each save is reached, and the change it makes to slot 0.
struct SaveCase {
  const char* name;
  int stays_on_page;  // the page the user is back on after a failure
  std::function<void(FaultTest&)> edit;  // from the main screen up to the click that saves
};

class UnacknowledgedSave : public FaultTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(UnacknowledgedSave, IsToldKeepsTheModelAsTheBoardAndARetrySaves) {
  Start();
  Settle();
  ASSERT_EQ(Page(), 2);
  const SaveCase& c = GetParam();
  const ProfileStatus original = FromBoard(0);
  c.edit(*this);
  board.ignores = [](const Frame& f) { return f[1] == ConfigCommand && f[2] == kDirWrite; };  // writes unacknowledged
  Settle();

  EXPECT_EQ(Page(), c.stays_on_page);
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(dialogs.messages[0].startsWith("The board did not take the")) << qPrintable(dialogs.messages[0]);
  EXPECT_EQ(ProfileOf(form->model(), 0), FromBoard(0));
  EXPECT_EQ(board.Name(0), "Slot 0");

  board.ignores = nullptr;
  if (c.stays_on_page == 2) {
    c.edit(*this);  // rename and import start again from the main screen
  } else {
    Click(c.stays_on_page == 3 ? "Remap_Label_Save" : "Turbo_Label_Save");
  }
  Settle();
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(ProfileOf(form->model(), 0), FromBoard(0));
  EXPECT_NE(FromBoard(0), original) << "the board now holds the change";
}

INSTANTIATE_TEST_SUITE_P(
    Saves, UnacknowledgedSave,
    ::testing::Values(
        SaveCase{"remap", 3, [](FaultTest& test) { test.EditOnRemapScreen(); test.Click("Remap_Label_Save"); }},
        SaveCase{"turbo", 4,
                 [](FaultTest& test) {
                   test.Click("Main_Image_Turbo");
                   test.Settle();
                   test.Click("Turbo_Image_SpeedAdd");
                   test.Settle();
                   test.Click("Turbo_Label_Save");
                 }},
        SaveCase{"rename", 2,
                 RenameAsTheDialogDoes},
        SaveCase{"import", 2,
                 ImportAFile}),
    [](const ::testing::TestParamInfo<SaveCase>& param) { return std::string(param.param.name); });

TEST_F(FaultTest, UnpluggedDuringASaveShowsTheInstructionsWithoutAMessage) {
  Start();
  Settle();
  EditOnRemapScreen();
  plan.unplug_before_write = plan.writes + 1;  // after page 0
  plan.unplug = [this] {
    auto deliver = board.on_hotplug;
    board.on_hotplug = nullptr;
    board.Unplug();
    board.on_hotplug = deliver;
  };
  Click("Remap_Label_Save");
  Settle();
  EXPECT_EQ(Page(), 0);
  EXPECT_TRUE(dialogs.messages.isEmpty());
  EXPECT_EQ(form->model().CurrentProfile().keys[6].mapped_code, 14) << "page 0 was acknowledged";
  EXPECT_EQ(form->model().CurrentProfile().keys[9], FromBoard(0).keys[9]);
}

TEST_F(FaultTest, AnUnacknowledgedProfileSwitchPutsTheHighlightBack) {
  Start();
  Settle();
  ASSERT_EQ(form->model().profile_index, 0);
  board.silent = true;
  Click("Main_Image_Profile3");
  Settle();
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(form->model().profile_index, 0);
  EXPECT_TRUE(Shows("Main_Image_Profile1", "PNG_PROFILE_MARK"));
  EXPECT_TRUE(Shows("Main_Image_Profile3", "PNG_PROFILE"));
  Tavrel_Key_Data stored;
  stored.ReadSettings(SettingsPath().toStdString());
  EXPECT_EQ(stored.profile_index, 0);
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(dialogs.messages[0],
            "The board did not switch to profile 3 of Xbox One/Series X|S.\n"
            "Check the connection, then choose the profile again.");
}

TEST_F(FaultTest, ASettingsFileThatCannotBeWrittenIsToldOnceWithItsPathAndReason) {
  QFile::remove(SettingsPath());
  ASSERT_TRUE(QDir(folder.path()).mkdir("setting.ini"));  // a folder in its place
  Start();
  ASSERT_EQ(Page(), 1);
  Click("ConsoleSelect_Image_X360");
  Click("ConsoleSelect_Image_Confirm");
  Settle();
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(form->model().console_type, 1) << "the choice stays in effect";
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(dialogs.messages[0].startsWith("The settings could not be saved to " + SettingsPath() + ": "))
      << qPrintable(dialogs.messages[0]);
  EXPECT_TRUE(dialogs.messages[0].contains("directory")) << "the system's reason";
  Click("Main_Image_Profile2");  // every later write fails the same way: no new message
  Settle();
  EXPECT_EQ(dialogs.messages.size(), 1);
}

TEST_F(FaultTest, ChoosingAProfileNotReadReadsItAgain) {
  board.ignores = [](const Frame& f) { return f[2] == kDirRead && f[3] == 2 && f[4] == 1; };  // slot 2, page 1
  Start();
  Settle();
  ASSERT_EQ(dialogs.messages.size(), 1);
  ASSERT_FALSE(form->model().slot_read[2]);

  board.ignores = nullptr;  // the board answers again
  Click("Main_Image_Profile3");
  Settle();
  EXPECT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(form->model().slot_read[2]);
  EXPECT_EQ(ProfileOf(form->model(), 2), FromBoard(2));
  EXPECT_EQ(Find<LabelControl>("Main_Label_Profile3")->text(), "Slot 2");
  EXPECT_EQ(board.active_slot, 2);
  Click("Main_Image_Remap");
  Settle();
  EXPECT_EQ(Page(), 3);
}

// A save whose writes and the read after them go unanswered leaves the slot unknown. Saving
// again while the board is still silent reads first and writes nothing; once it answers, the
// same save reads the slot and writes the edits that waited.
struct RetryCase {
  const char* name;
  int stays_on_page;
  std::function<void(FaultTest&)> edit;   // from the main screen up to the click that saves
  std::function<void(FaultTest&)> retry;  // the same save once more, with the edits kept
  std::function<bool(const SimulatedBoard&)> saved;
};

class SilentSave : public FaultTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(SilentSave, CanBeRetriedOnceTheBoardAnswers) {
  Start();
  Settle();
  const RetryCase& c = GetParam();
  c.edit(*this);
  board.ignores = [](const Frame& f) { return f[1] == ConfigCommand; };  // writes and reads go unanswered
  Settle();
  EXPECT_EQ(Page(), c.stays_on_page);
  EXPECT_FALSE(form->model().slot_read[0]) << "the board may hold the edit or not";
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(dialogs.messages[0].startsWith("The board did not take the")) << qPrintable(dialogs.messages[0]);

  const size_t sent = board.requests.size();
  c.retry(*this);
  Settle();
  ASSERT_EQ(board.requests.size(), sent + 1) << "one read, not answered";
  EXPECT_EQ(board.requests.back()[2], kDirRead) << "nothing is written";
  EXPECT_EQ(Page(), c.stays_on_page) << "the edits stay on their screen";
  ASSERT_EQ(dialogs.messages.size(), 2);
  EXPECT_TRUE(dialogs.messages[1].startsWith("Profile 1 of Xbox One/Series X|S could not be read from the board, so"))
      << qPrintable(dialogs.messages[1]);
  EXPECT_FALSE(c.saved(board));

  board.ignores = nullptr;
  c.retry(*this);
  Settle();
  EXPECT_EQ(dialogs.messages.size(), 2) << qPrintable(dialogs.messages.last());
  EXPECT_EQ(Page(), 2);
  EXPECT_TRUE(c.saved(board));
  EXPECT_TRUE(form->model().slot_read[0]);
  EXPECT_EQ(ProfileOf(form->model(), 0), FromBoard(0));
  EXPECT_FALSE(probe().edit().changes_pending);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, SilentSave,
    ::testing::Values(
        RetryCase{"remap", 3, [](FaultTest& test) { test.EditOnRemapScreen(); test.Click("Remap_Label_Save"); },
                  [](FaultTest& test) {
                    EXPECT_EQ(test.form->model().edit_keys[6].mapped_code, 14) << "the edit is still there";
                    test.Click("Remap_Label_Save");
                  },
                  [](const SimulatedBoard& b) { return b.Key(0, 6).mapped_code == 14; }},
        RetryCase{"turbo", 4,
                  [](FaultTest& test) {
                    test.Click("Main_Image_Turbo");
                    test.Settle();
                    test.Click("Turbo_Image_DUp");
                    test.Click("Turbo_Label_Save");
                  },
                  [](FaultTest& test) { test.Click("Turbo_Label_Save"); },
                  [](const SimulatedBoard& b) { return b.Key(0, 4).turbo_on; }},
        RetryCase{"rename", 2,
                  RenameAsTheDialogDoes,
                  [](FaultTest& test) { test.form->RequestJob(WriteName, Saving); },  // the dialog confirmed again
                  [](const SimulatedBoard& b) { return b.Name(0) == "Renamed"; }},
        RetryCase{"import", 2,
                  ImportAFile,
                  [](FaultTest& test) { test.form->RequestJob(WriteImported, Saving); },  // the file already read
                  [](const SimulatedBoard& b) { return b.Name(0) == "Imported" && b.Key(0, 3).mapped_code == 12; }}),
    [](const ::testing::TestParamInfo<RetryCase>& retry) { return std::string(retry.param.name); });
