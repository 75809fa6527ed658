// The window against a misbehaving board: unplugged in the middle of a load, silent, sending
// stale or foreign answers, or cutting a write short. Every job still ends on the main screen,
// within its bounded attempts, and the model only changes where an exchange succeeded.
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
  int reads = 0;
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
    ++plan_.reads;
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
 protected:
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
    ASSERT_EQ(form->model.edit_keys[6].mapped_code, 14);
    ASSERT_TRUE(form->changes_pending);
  }

  FaultPlan plan;
};

TEST_F(FaultTest, UnpluggedDuringALoadEndsOnTheMainScreenWithDefaultsForTheRest) {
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

  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(form->load_error, "Load Console 2,Profile 3,ProfileName Error");
  const Tavrel_Key_Data defaults;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (slot < 5) EXPECT_EQ(ProfileOf(form->model, slot), FromBoard(slot)) << "slot " << slot;
    else EXPECT_EQ(ProfileOf(form->model, slot), ProfileOf(defaults, slot)) << "slot " << slot;
  }
  EXPECT_EQ(plan.reads, 5 * 4) << "failed sends make no reads";

  form->OnDeviceChange(kDeviceRemoveComplete, kDeviceTypeInterface);
  EXPECT_FALSE(form->channel.board_handle);
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(ProfileOf(form->model, 0), FromBoard(0)) << "the removal keeps what was read";
}

TEST_F(FaultTest, SilentBoardLoadEndsAfterTheBoundedAttempts) {
  board.silent = true;
  Start();
  ASSERT_EQ(form->pending_job, LoadAll);
  const long long waited_before = clock.total_ms;
  Settle();

  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(plan.writes, kLoadExchanges);
  EXPECT_EQ(plan.reads, kLoadExchanges * kMaxReadAttempts);
  EXPECT_EQ(clock.total_ms - waited_before, 850) << "only the prescribed waits, nothing per failed read";
  EXPECT_EQ(form->load_error, "Load Console 2,Profile 3,ProfileName Error");
  const Tavrel_Key_Data defaults;
  for (int slot = 0; slot < kSlots; ++slot)
    EXPECT_EQ(ProfileOf(form->model, slot), ProfileOf(defaults, slot)) << "slot " << slot;
  EXPECT_TRUE(form->Timer1->isActive());
  EXPECT_FALSE(form->Timer2->isActive());
}

TEST_F(FaultTest, SilentBoardSaveGivesUpEachPageAndShowsTheMainScreen) {
  Start();
  Settle();
  ASSERT_EQ(Page(), 2);
  EditOnRemapScreen();
  board.silent = true;
  const int reads_before = plan.reads, writes_before = plan.writes;
  const long long waited_before = clock.total_ms;
  Click("Remap_Label_Save");
  Settle();

  EXPECT_EQ(Page(), 2);
  EXPECT_FALSE(form->changes_pending);
  EXPECT_EQ(plan.writes - writes_before, 4) << "three key pages, then the slot selection";
  EXPECT_EQ(plan.reads - reads_before, 4 * kMaxReadAttempts);
  EXPECT_EQ(clock.total_ms - waited_before, 3 * kMaxReadAttempts * 10 + 10);
  EXPECT_EQ(form->model.CurrentProfile().keys[6].mapped_code, 14) << "the profile takes the edited keys";
  for (int slot = 1; slot < kSlots; ++slot) EXPECT_EQ(ProfileOf(form->model, slot), FromBoard(slot)) << slot;
}

TEST_F(FaultTest, StaleAndForeignAnswersAreIgnoredDuringALoad) {
  plan.stale = true;
  Start();
  Settle();

  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(form->load_error, "");
  EXPECT_EQ(plan.reads, 2 * kLoadExchanges) << "each exchange reads past one stale answer";
  for (int slot = 0; slot < kSlots; ++slot) EXPECT_EQ(ProfileOf(form->model, slot), FromBoard(slot)) << slot;
}

TEST_F(FaultTest, AForeignLiveAnswerChangesNothing) {
  Start();
  Settle();
  ASSERT_EQ(Page(), 2);
  const QString up_before = Find<PictureControl>("Main_Image_D_Up")->pictureName;
  board.held_keys = 1u << 4;  // up
  plan.stale = true;
  ASSERT_TRUE(Tick(form->Timer1));
  for (const KeySetting& key : form->model.CurrentProfile().keys) EXPECT_FALSE(key.pressed);
  for (const KeySetting& key : form->model.output_keys) EXPECT_FALSE(key.pressed);
  EXPECT_EQ(Find<PictureControl>("Main_Image_D_Up")->pictureName, up_before);

  plan.stale = false;
  ASSERT_TRUE(Tick(form->Timer1));
  EXPECT_TRUE(form->model.CurrentProfile().keys[4].pressed);
  EXPECT_NE(Find<PictureControl>("Main_Image_D_Up")->pictureName, up_before);
}

TEST_F(FaultTest, ShortWriteDuringASaveSendsNoFurtherPages) {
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
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0][2], kDirWrite);
  EXPECT_EQ(sent[0][4], 0);
  EXPECT_EQ(sent[1][2], kDirWrite);
  EXPECT_EQ(sent[1][4], 1);
  EXPECT_EQ(sent[2][2], kDirRead) << "the slot selection still follows";
  EXPECT_EQ(board.Key(0, 6).mapped_code, 14) << "page 0 arrived";
  EXPECT_EQ(board.Key(0, 9).mapped_code, page1_key.mapped_code) << "page 1 did not";
  EXPECT_EQ(Page(), 2);
  EXPECT_FALSE(form->changes_pending);
  EXPECT_EQ(form->model.CurrentProfile().keys, form->model.edit_keys);
}
