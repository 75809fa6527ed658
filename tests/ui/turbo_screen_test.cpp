// The turbo screen end to end: entering from the main screen, the speed scale, turbo per key,
// All Clean, and the save with the frames the simulated board receives.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <utility>
#include <vector>

#include "device/commands.h"
#include "ui/kit.h"
#include "window_fixture.h"

namespace {

constexpr int kSlot = 0;

// Every key of the slot at its own function, turbo off, with one speed. (Key 23 at its own
// function reads as turbo on: the board's turbo flag is that function's bit.)
void FillSlot(SimulatedBoard& board, int speed) {
  for (int k = 0; k < 24; ++k) board.SetKey(kSlot, k, k, false, speed);
}

}  // namespace

class TurboScreenTest : public WindowFixture {
 protected:
  void OpenTurbo(int ui_language = 2) {
    StartOnMainScreen(0, 0, ui_language);
    Click("Main_Image_Turbo");
    Settle();
    ASSERT_EQ(Page(), 4);
  }
  // A navigator button: its pressed picture, then the action on the tick.
  void Press(const char* control) {
    Click(control);
    ASSERT_TRUE(probe().action_timer()->isActive()) << control;
    Settle();
  }
  QString SpeedShown() const { return Find<LabelControl>("Turbo_Label_SpeedValue")->text(); }
  QString PictureOf(const char* control) const { return Find<PictureControl>(control)->pictureName; }
};

TEST_F(TurboScreenTest, EntryPlacesTheStoredSpeedOnTheScale) {
  struct Row {
    int stored;
    int level;
    const char* shown;
    int model_speed;
  };
  const Row rows[] = {
      {100, 0, "5", 100}, {50, 1, "10", 50}, {33, 2, "15", 33}, {25, 3, "20", 25}, {20, 4, "25", 20},
      {40, 4, "25", 20},  // not on the scale: the fastest level, and the model speed at once
  };
  for (const Row& row : rows) {
    FillSlot(board, row.stored);
    OpenTurbo();
    EXPECT_EQ(probe().edit().turbo_speed_level, row.level) << row.stored;
    EXPECT_EQ(SpeedShown(), row.shown) << row.stored;
    EXPECT_EQ(form->model().turbo_speed, row.model_speed) << row.stored;
    EXPECT_FALSE(probe().edit().changes_pending);
    form.reset();
  }
}

TEST_F(TurboScreenTest, AnUnknownSpeedInTheModelOpensAtTheFastestLevel) {
  OpenTurbo();
  Press("Turbo_Image_Home");
  form->model().CurrentProfile().keys[23].turbo_speed = 0;  // no key has turbo on: key 23's speed shows
  Click("Main_Image_Turbo");
  Settle();
  EXPECT_EQ(probe().edit().turbo_speed_level, 4);
  EXPECT_EQ(SpeedShown(), "25");
  EXPECT_EQ(form->model().turbo_speed, 20);
}

// The speed shown is the one the turbo keys hold; key 23's only when no key has turbo on.
TEST_F(TurboScreenTest, EntryShowsTheSpeedTheTurboKeysHold) {
  struct Row {
    const char* what;
    std::vector<std::pair<int, int>> turbo_keys;  // key, speed; every other key at 100, key 23 at 33
    const char* shown;
    int model_speed;
  };
  const Row rows[] = {
      {"no turbo key", {}, "15", 33},
      {"turbo keys agree", {{13, 50}, {14, 50}}, "10", 50},
      {"a key no screen shows does not count", {{13, 50}, {20, 25}}, "10", 50},
      {"turbo keys differ", {{13, 50}, {14, 25}}, "mixed", kEachKeysOwnSpeed},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    FillSlot(board, 100);
    board.SetKey(kSlot, 23, 23, false, 33);
    for (auto [key, speed] : row.turbo_keys) board.SetKey(kSlot, key, key, true, speed);
    OpenTurbo();
    EXPECT_EQ(SpeedShown(), row.shown);
    EXPECT_EQ(form->model().turbo_speed, row.model_speed);
    form.reset();
  }
}

// Turbo keys at 10 hits a second (50), the others at the board's 100: one more turbo key and a
// save leave the turbo keys at 50, and the new one joins them. With differing speeds, a save keeps
// each key's own until a speed is picked; faster from "mixed" picks the fastest one held.
TEST_F(TurboScreenTest, SaveKeepsTheSpeedsTheTurboKeysHoldUnlessOneIsPicked) {
  FillSlot(board, 100);
  board.SetKey(kSlot, 13, 13, true, 50);
  board.SetKey(kSlot, 14, 14, true, 50);
  OpenTurbo();
  Click("Turbo_Image_X");
  Press("Turbo_Label_Save");
  ASSERT_EQ(Page(), 2);
  for (int key : {13, 14, 15}) {
    EXPECT_TRUE(board.Key(kSlot, key).turbo_on) << key;
    EXPECT_EQ(board.Key(kSlot, key).turbo_speed, 50) << key;
  }

  board.SetKey(kSlot, 14, 14, true, 25);
  board.SetKey(kSlot, 12, 12, false, 100);
  form.reset();
  OpenTurbo();
  ASSERT_EQ(SpeedShown(), "mixed");
  Click("Turbo_Image_Y");
  Press("Turbo_Label_Save");
  ASSERT_EQ(Page(), 2);
  const int kept[][2] = {{13, 50}, {14, 25}, {15, 50}, {12, 100}};  // Y, new, keeps its own
  for (auto [key, speed] : kept) EXPECT_EQ(board.Key(kSlot, key).turbo_speed, speed) << key;
  EXPECT_TRUE(board.Key(kSlot, 12).turbo_on);

  Click("Main_Image_Turbo");
  Settle();
  Press("Turbo_Image_SpeedAdd");
  EXPECT_EQ(SpeedShown(), "20");
  Press("Turbo_Label_Save");
  for (int k = 0; k < 24; ++k) EXPECT_EQ(board.Key(kSlot, k).turbo_speed, 25) << k;
}

// Every turbo key shows the speed it runs at after a save, on its picture and to a reader: with
// mixed speeds its own, so a key switched on shows the speed it will get before the save.
TEST_F(TurboScreenTest, EachTurboKeyShowsItsOwnSpeed) {
  FillSlot(board, 33);                    // Y holds 15 hits a second, hidden while its turbo is off
  board.SetKey(kSlot, 15, 15, true, 50);  // X at 10
  board.SetKey(kSlot, 13, 13, true, 25);  // B at 20
  OpenTurbo();
  ASSERT_EQ(SpeedShown(), "mixed");
  auto badge = [this](const char* key) { return Find<QLabel>((std::string(key) + "_Speed").c_str()); };
  ASSERT_NE(badge("Turbo_Image_X"), nullptr);
  struct Row {
    const char* key;
    bool shown;
    const char* speed;
  };
  auto expect = [&](std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
      EXPECT_EQ(badge(row.key)->isVisibleTo(form.get()), row.shown) << row.key;
      if (row.shown) {
        EXPECT_EQ(badge(row.key)->text(), row.speed) << row.key;
      }
    }
  };
  expect({{"Turbo_Image_X", true, "10"}, {"Turbo_Image_B", true, "20"}, {"Turbo_Image_Y", false, ""}});
  EXPECT_EQ(Find<QWidget>("Turbo_Image_X")->accessibleName(), "Key X: sends X, turbo on at 10 hits a second");

  Click("Turbo_Image_Y");
  expect({{"Turbo_Image_Y", true, "15"}});
  EXPECT_EQ(Find<QWidget>("Turbo_Image_Y")->accessibleName(), "Key Y: sends Y, turbo on at 15 hits a second");
  Grab("turbo_mixed_en");
  Press("Turbo_Label_Save");
  EXPECT_EQ(board.Key(kSlot, 12).turbo_speed, 33);

  Click("Main_Image_Turbo");
  Settle();
  Press("Turbo_Image_SpeedAdd");  // the fastest held: 20 on every turbo key
  expect({{"Turbo_Image_X", true, "20"}, {"Turbo_Image_B", true, "20"}, {"Turbo_Image_Y", true, "20"}});
}

// The mixed-speed screen in Japanese, for a look at the tags with the Japanese layout.
TEST_F(TurboScreenTest, ScreenshotMixedJapanese) {
  FillSlot(board, 33);
  board.SetKey(kSlot, 15, 15, true, 50);
  board.SetKey(kSlot, 13, 13, true, 25);
  OpenTurbo(4);
  Click("Turbo_Image_Y");
  Grab("turbo_mixed_ja");
  EXPECT_EQ(Find<QLabel>("Turbo_Image_Y_Speed")->text(), "15");
}

TEST_F(TurboScreenTest, SaveAtLevel1StampsSpeed50OnEveryKey) {
  OpenTurbo();  // the board's speed 20: level 4
  Click("Turbo_Image_A");
  EXPECT_TRUE(form->model().edit_keys[14].turbo_on);
  for (int press = 0; press < 3; ++press) Press("Turbo_Image_SpeedDec");
  EXPECT_EQ(probe().edit().turbo_speed_level, 1);
  EXPECT_EQ(SpeedShown(), "10");
  EXPECT_EQ(form->model().turbo_speed, 50);

  const size_t before = board.requests.size();
  Click("Turbo_Label_Save");
  EXPECT_TRUE(Shows("Turbo_Image_Save", "PNG_BUTTON_SAVE_MARK"));
  Settle();

  const std::vector<Frame> sent(board.requests.begin() + static_cast<std::ptrdiff_t>(before), board.requests.end());
  ASSERT_EQ(sent.size(), 4u);
  for (int page = 0; page < 3; ++page) {
    const Frame& f = sent[page];
    EXPECT_EQ(f[1], ConfigCommand);
    EXPECT_EQ(f[2], kDirWrite);
    EXPECT_EQ(f[3], kSlot);
    EXPECT_EQ(f[4], page);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(f[5 + 4 * k + 3], 0x32) << "page " << page << " key " << k;
  }
  EXPECT_EQ(sent[1][5 + 4 * 6 + 2], 0x80) << "A's turbo flag";
  EXPECT_EQ(sent[3][2], kDirRead) << "then the slot selection";

  const ProfileStatus& profile = form->model().CurrentProfile();
  EXPECT_EQ(profile.turbo_speed, 50);
  for (int k = 0; k < 24; ++k) {
    EXPECT_EQ(profile.keys[k].turbo_speed, 50) << k;
    EXPECT_EQ(form->model().edit_keys[k].turbo_speed, 50) << k;
    EXPECT_EQ(board.Key(kSlot, k).turbo_speed, 50) << k;
  }
  EXPECT_TRUE(board.Key(kSlot, 14).turbo_on);
  EXPECT_FALSE(probe().edit().changes_pending);
  EXPECT_EQ(Page(), 2);
}

TEST_F(TurboScreenTest, SpeedButtonsStopAtTheEndsOfTheScaleButStillCountAsAChange) {
  struct Row {
    int stored;
    const char* button;
    const char* pressed_picture;
    int level;
    const char* shown;
  };
  const Row rows[] = {
      {20, "Turbo_Image_SpeedAdd", "PNG_TURBO_ADD_MARK", 4, "25"},
      {100, "Turbo_Image_SpeedDec", "PNG_TURBO_DEC_MARK", 0, "5"},
  };
  for (const Row& row : rows) {
    FillSlot(board, row.stored);
    OpenTurbo();
    Click(row.button);
    EXPECT_TRUE(Shows(row.button, row.pressed_picture)) << row.button;
    Settle();
    EXPECT_EQ(PictureOf(row.button), QString(row.pressed_picture).chopped(5)) << "normal picture back";
    EXPECT_EQ(probe().edit().turbo_speed_level, row.level) << row.button;
    EXPECT_EQ(SpeedShown(), row.shown) << row.button;
    EXPECT_EQ(form->model().turbo_speed, row.stored) << row.button;
    EXPECT_TRUE(probe().edit().changes_pending) << row.button;
    Click("Turbo_Label_Save");
    EXPECT_EQ(probe().pending_action(), TurboSave) << "Save is active";
    form.reset();
  }
}

TEST_F(TurboScreenTest, ToggleTwiceRestoresTheKeyButKeepsTheChange) {
  OpenTurbo();
  EXPECT_EQ(PictureOf("Turbo_Image_A"), "PNG_BUTTON_A");
  Click("Turbo_Image_A");
  EXPECT_EQ(PictureOf("Turbo_Image_A"), "PNG_BUTTON_A+RING");
  EXPECT_EQ(probe().edit().selected_key, 14);
  Click("Turbo_Image_A");
  EXPECT_EQ(PictureOf("Turbo_Image_A"), "PNG_BUTTON_A");
  EXPECT_TRUE(Shows("Turbo_Image_A", "PNG_BUTTON_A"));
  EXPECT_FALSE(form->model().edit_keys[14].turbo_on);
  EXPECT_TRUE(probe().edit().changes_pending);
}

TEST_F(TurboScreenTest, KeysShowTheFunctionTheySendWithTheRing) {
  board.SetKey(kSlot, 12, kNoFunction, true, 20);  // Y: no function, turbo on
  board.SetKey(kSlot, 13, 14, false, 20);          // B sends A
  OpenTurbo();
  EXPECT_EQ(PictureOf("Turbo_Image_Y"), "PNG_BUTTON_NULL+RING");
  EXPECT_EQ(PictureOf("Turbo_Image_B"), "PNG_BUTTON_A");
  EXPECT_EQ(Find<PictureControl>("Turbo_Image_B")->Tag, 13);
  Press("Turbo_Image_Home");
  form->model().CurrentProfile().keys[13].mapped_code = 40;  // outside the tables
  Click("Main_Image_Turbo");
  Settle();
  EXPECT_EQ(PictureOf("Turbo_Image_B"), "PNG_BUTTON_NULL");
}

// A key that sends nothing is a blank disc: its tooltip and name say so, on the main screen too.
TEST_F(TurboScreenTest, AKeyWithNoFunctionSaysSo) {
  board.SetKey(kSlot, 10, kNoFunction, false, 20);
  StartOnMainScreen(0, 0, 2);
  EXPECT_EQ(Find<QWidget>("Main_Image_LB")->toolTip(), "No function");
  EXPECT_EQ(Find<QWidget>("Main_Image_LB")->accessibleName(), "Key LB: sends no function, turbo off");
  EXPECT_EQ(Find<QWidget>("Main_Image_RB")->toolTip(), "");
  Click("Main_Image_Turbo");
  Settle();
  EXPECT_EQ(Find<QWidget>("Turbo_Image_LB")->toolTip(), "No function");
}

// The main screen with a key that sends nothing and its tooltip shown, in English and Japanese.
TEST_F(TurboScreenTest, ScreenshotsOfAKeyWithNoFunction) {
  for (const auto& [language, name] : {std::pair{2, "none_key"}, std::pair{4, "none_key_ja"}}) {
    board.SetKey(kSlot, 10, kNoFunction, false, 20);
    StartOnMainScreen(0, 0, language);
    auto* key = Find<QWidget>("Main_Image_LB");
    const QPoint at = key->mapTo(form.get(), QPoint(key->width() / 2, key->height()));
    QToolTip::showText(form->mapToGlobal(at), key->toolTip(), key);
    QWidget* tip = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == "qtooltip_label" && top->isVisible()) tip = top;
    ASSERT_NE(tip, nullptr);
    QPixmap shot = form->grab();
    QPainter(&shot).drawPixmap(at, tip->grab());
    QDir().mkpath(KORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(shot.save(QString(KORVO_SCREENSHOT_DIR) + "/" + name + ".png"));
    QToolTip::hideText();
    form.reset();
  }
}

TEST_F(TurboScreenTest, AllCleanSwitchesOffEveryKeyAndKeepsTheSpeed) {
  FillSlot(board, 33);
  board.SetKey(kSlot, 14, 14, true, 33);
  board.SetKey(kSlot, 20, 20, true, 33);  // a key no screen shows
  OpenTurbo();
  Click("Turbo_Image_Y");
  Click("Turbo_Image_Clean");
  EXPECT_TRUE(Shows("Turbo_Image_Clean", "PNG_BUTTON_CLEAN_MARK"));
  Settle();
  EXPECT_TRUE(Shows("Turbo_Image_Clean", "PNG_BUTTON_CLEAN"));
  for (const KeySetting& key : form->model().edit_keys) EXPECT_FALSE(key.turbo_on) << key.key_code;
  EXPECT_EQ(PictureOf("Turbo_Image_A"), "PNG_BUTTON_A");
  EXPECT_EQ(PictureOf("Turbo_Image_Y"), "PNG_BUTTON_Y");
  EXPECT_EQ(probe().edit().turbo_speed_level, 2);
  EXPECT_EQ(form->model().turbo_speed, 33);
  EXPECT_TRUE(probe().edit().changes_pending);
  EXPECT_FALSE(probe().edit().key_selected);
  EXPECT_EQ(probe().edit().selected_key, -1);
}

TEST_F(TurboScreenTest, SaveRightAfterEntryDoesNothing) {
  OpenTurbo();
  const size_t before = board.requests.size();
  Click("Turbo_Label_Save");
  EXPECT_TRUE(Shows("Turbo_Image_Save", "PNG_BUTTON_SAVE"));
  EXPECT_FALSE(probe().action_timer()->isActive());
  Settle();
  EXPECT_EQ(Page(), 4);
  EXPECT_EQ(board.requests.size(), before);
}

// Screenshots with a ringed key, for a look at the layout of both languages.
TEST_F(TurboScreenTest, ScreenshotEnglish) {
  OpenTurbo(2);
  Click("Turbo_Image_A");
  Grab("turbo_en");
  EXPECT_EQ(Find<LabelControl>("Turbo_Label_Function_Hint")->text(),
            "1.Click the button to turn on or off the turbo function.\n2.Adjust the turbo speed of the buttons.");
}

TEST_F(TurboScreenTest, ScreenshotChinese) {
  OpenTurbo(1);
  Click("Turbo_Image_A");
  Grab("turbo_zh");
  EXPECT_EQ(Find<LabelControl>("Turbo_Label_SpeedHint2")->text(), "Hit/Sec.");
}
