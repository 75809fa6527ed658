// Device arrival and removal beyond the state table: how often the board is searched for, the
// console select screen a late arrival shows, removal while the layout screen polls, and a
// second board of the same kind hiding the removal of the held one.
#include <memory>
#include <vector>

#include "ui/kit.h"
#include "window_fixture.h"

namespace {

// Searches the boards in order, as the real transport walks the HID interfaces, and counts
// the searches.
class SearchingTransport final : public Transport {
 public:
  void Add(std::unique_ptr<Transport> board) { boards_.push_back(std::move(board)); }
  OpenResult OpenBoard(uint16_t vendor_id, uint16_t product_id) override {
    ++searches;
    for (auto& board : boards_) {
      OpenResult found = board->OpenBoard(vendor_id, product_id);
      if (found.link) return found;
    }
    return {};
  }
  int searches = 0;

 private:
  std::vector<std::unique_ptr<Transport>> boards_;
};

constexpr char kSettings[] = "[ConsoleSelect]\nconsole_type=0\nprofile_Index=0\n";

}  // namespace

class HotplugFlowTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    auto searching = std::make_unique<SearchingTransport>();
    searching->Add(board.MakeTransport());
    searching->Add(spare.MakeTransport());
    search = searching.get();
    transport = std::move(searching);
    spare.Unplug();  // a second board only where a test plugs it in
  }
  void TearDown() override {
    spare.on_hotplug = nullptr;
    WindowFixture::TearDown();
  }
  void StartWithSpare() {
    Start();
    spare.on_hotplug = [this](const HotplugEvent& e) { form->OnHotplug(e); };
  }

  SimulatedBoard spare;
  SearchingTransport* search = nullptr;
};

TEST_F(HotplugFlowTest, SearchesOncePerArrivalWithoutABoardAndOncePerRemovalWithOne) {
  WriteSettings(kSettings);
  board.Unplug();
  StartWithSpare();
  ASSERT_EQ(Page(), 0);
  int searches = search->searches;

  form->OnHotplug({kDeviceArrival, kDeviceTypeInterface});  // a mouse
  EXPECT_EQ(search->searches, ++searches);
  EXPECT_EQ(Page(), 0);
  form->OnHotplug({kDeviceRemoveComplete, kDeviceTypeInterface});  // nothing held: no search
  EXPECT_EQ(search->searches, searches);

  board.Plug();
  EXPECT_EQ(search->searches, ++searches);
  Settle();
  ASSERT_EQ(Page(), 2);
  const BoardLink* held = MainWindowProbe(*form).board_link();

  form->OnHotplug({kDeviceArrival, kDeviceTypeInterface});  // held: no search
  EXPECT_EQ(search->searches, searches);
  form->OnHotplug({kDeviceRemoveComplete, kDeviceTypeInterface});  // another device gone
  EXPECT_EQ(search->searches, ++searches);
  EXPECT_EQ(MainWindowProbe(*form).board_link(), held);
  EXPECT_EQ(Page(), 2);
}

TEST_F(HotplugFlowTest, ArrivalWithoutSettingsFileShowsTheChoiceTheModelHolds) {
  board.Unplug();
  StartWithSpare();
  ASSERT_EQ(Page(), 0);
  form->model().console_type = 1;
  form->model().button_layout_type = 1;
  board.Plug();
  ASSERT_EQ(Page(), 1);
  EXPECT_TRUE(Shows("ConsoleSelect_Image_X360", "PNG_X360_BUTTON_MARK"));
  EXPECT_TRUE(Shows("ConsoleSelect_Image_Original", "PNG_ORIGINAL_BUTTON_NORMAL"));
  EXPECT_TRUE(Shows("ConsoleSelect_Image_DStick", "PNG_D_STICK_BUTTON_MARK"));
  EXPECT_TRUE(Shows("ConsoleSelect_Image_DButton", "PNG_D_BUTTON_NORMAL_2"));
}

TEST_F(HotplugFlowTest, RemovalOnTheLayoutScreenStopsItsUpdatesAndReplugReloads) {
  WriteSettings(kSettings);
  StartWithSpare();
  Settle();
  Click("Main_Image_Layout");
  Settle();
  ASSERT_EQ(Page(), 5);
  auto* up = Find<PictureControl>("Layout_Image_DUp");
  board.held_keys = 1u << 4;
  ASSERT_TRUE(Tick(probe().layout_live_poll()));
  ASSERT_EQ(up->pictureName, "PNG_BUTTON_DUP_MARK");

  board.Unplug();
  EXPECT_EQ(Page(), 0);
  EXPECT_FALSE(form->BoardHeld());
  const size_t sent = board.requests.size();
  board.held_keys = 0;
  // A tick already due when the board went: it finds no board, sends nothing and redraws nothing.
  ASSERT_TRUE(probe().RunTick(probe().layout_live_poll()));
  EXPECT_EQ(board.requests.size(), sent);
  EXPECT_EQ(up->pictureName, "PNG_BUTTON_DUP_MARK");

  board.Plug();
  EXPECT_EQ(probe().pending_job(), LoadAll);
  Settle();
  EXPECT_EQ(Page(), 2);
  EXPECT_FALSE(probe().layout_live_poll()->isActive());
  EXPECT_TRUE(probe().main_live_poll()->isActive());
}

TEST_F(HotplugFlowTest, SecondBoardOfTheKindHidesTheRemovalOfTheHeldOne) {
  WriteSettings(kSettings);
  spare.Plug();
  StartWithSpare();
  Settle();
  ASSERT_EQ(Page(), 2);
  const BoardLink* held = MainWindowProbe(*form).board_link();

  board.Unplug();  // the spare is still found, so the dead handle stays in use
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(MainWindowProbe(*form).board_link(), held);
  const size_t board_sent = board.requests.size(), spare_sent = spare.requests.size();
  ASSERT_TRUE(Tick(probe().main_live_poll()));  // the poll fails at its send and reaches neither board
  EXPECT_EQ(board.requests.size(), board_sent);
  EXPECT_EQ(spare.requests.size(), spare_sent);

  spare.Unplug();  // now no board is found: the instructions
  EXPECT_EQ(Page(), 0);
  EXPECT_FALSE(form->BoardHeld());

  board.Plug();
  Settle();
  EXPECT_EQ(Page(), 2);
  EXPECT_TRUE(form->BoardHeld());
}
