// Tournaments ban turbo: the main screen's turbo mark on a profile with turbo on, and the board
// menu's copy without turbo.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>

#include "ui/kit.h"
#include "window_fixture.h"

namespace {

const char* const kMarks[] = {"Main_Image_TurboMark1", "Main_Image_TurboMark2", "Main_Image_TurboMark3",
                              "Main_Image_TurboMark4"};

}  // namespace

class TournamentTest : public WindowFixture {
 protected:
  // Which of the four profiles shown carry the turbo mark.
  std::array<bool, 4> Marked() const {
    std::array<bool, 4> marked{};
    for (int i = 0; i < 4; ++i) {
      const QWidget* mark = Find<QWidget>(kMarks[i]);
      EXPECT_NE(mark, nullptr) << kMarks[i];
      marked[i] = mark && mark->isVisible();
    }
    return marked;
  }
  void ToggleTurboAndSave(const char* key) {
    Click("Main_Image_Turbo");
    Settle();
    ASSERT_EQ(Page(), 4);
    Click(key);
    Click("Turbo_Label_Save");
    Settle();
    ASSERT_EQ(Page(), 2);
  }
  void CopyWithoutTurbo(std::optional<int> to, bool yes) {
    dialogs.choose_answers.push_back(to);
    dialogs.confirm_answers.push_back(yes);
    probe().board_menu()->findChild<QAction*>("Main_Menu_CopyWithoutTurbo")->trigger();
    QCoreApplication::processEvents();  // the menu's work runs once the menu has closed
    Settle();
  }
};

// A default profile reads key 23 as turbo on (its function's bit is the flag) and is not marked;
// the mark comes with turbo on a key and goes with it, and a key no screen shows counts too.
TEST_F(TournamentTest, TheMarkComesAndGoesWithTurbo) {
  board.SetKey(1, 16, 16, true, 50);  // profile 2: turbo on a key no screen shows
  StartOnMainScreen(0, 0);
  ASSERT_TRUE(form->model().SlotProfile(0).keys[23].turbo_on) << "the board's default profile";
  EXPECT_EQ(Marked(), (std::array<bool, 4>{false, true, false, false}));

  ToggleTurboAndSave("Turbo_Image_A");
  ASSERT_TRUE(board.Key(0, 14).turbo_on);
  EXPECT_EQ(Marked(), (std::array<bool, 4>{true, true, false, false}));
  const QWidget* mark = Find<QWidget>(kMarks[0]);
  EXPECT_EQ(mark->accessibleName(), "Turbo on: not allowed in tournaments");
  EXPECT_TRUE(mark->toolTip().contains("Tournaments ban turbo")) << qPrintable(mark->toolTip());
  EXPECT_TRUE(mark->toolTip().contains("Copy without turbo…"));

  ToggleTurboAndSave("Turbo_Image_A");
  ASSERT_FALSE(board.Key(0, 14).turbo_on);
  EXPECT_EQ(Marked(), (std::array<bool, 4>{false, true, false, false}));

  Click(kMarks[1]);  // the mark takes no click of its own: the profile under it is chosen
  Settle();
  EXPECT_EQ(form->model().profile_index, 1);
}

TEST_F(TournamentTest, TheMarkIsInTheInterfaceLanguage) {
  board.SetKey(0, 14, 14, true, 50);
  StartOnMainScreen(0, 0, 4);
  EXPECT_NE(Find<QWidget>(kMarks[0])->accessibleName(), "Turbo on: not allowed in tournaments");
  EXPECT_FALSE(Find<QWidget>(kMarks[0])->accessibleName().isEmpty());
}

// The profile shown goes to the slot chosen, turbo off on every key, after a question that names
// the profile replaced; the board's active slot stays the one shown.
TEST_F(TournamentTest, CopyWithoutTurboAsksThenWritesTheChosenSlot) {
  board.SetName(0, "Street");
  board.SetKey(0, 4, 14, true, 50);   // D-UP sends A, with turbo
  board.SetKey(0, 16, 16, true, 50);  // a key no screen shows, with turbo
  board.SetName(2, "Tekken");
  StartOnMainScreen(0, 0);
  EXPECT_EQ(Marked(), (std::array<bool, 4>{true, false, false, false}));

  CopyWithoutTurbo(2, true);
  ASSERT_EQ(dialogs.choose_offers.size(), 1u);
  const ScriptedDialogs::ChooseOffer& offer = dialogs.choose_offers[0];
  ASSERT_EQ(offer.lines.size(), kSlotCount);
  EXPECT_EQ(offer.lines[0], "Xbox One/Series X|S profile 1: Street");
  EXPECT_EQ(offer.lines[5], "Xbox 360 profile 2: Config 2");
  EXPECT_EQ(offer.current, 1);
  EXPECT_TRUE(offer.text.contains("Xbox One/Series X|S profile 1: Street")) << qPrintable(offer.text);
  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_EQ(dialogs.questions[0],
            "Copy Xbox One/Series X|S profile 1: Street to Xbox One/Series X|S profile 3 with turbo off on every key?\n"
            "This replaces the profile there, \"Tekken\".");
  EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));

  EXPECT_EQ(board.Name(2), "Street");
  for (int k = 0; k < kKeyCount; ++k) {
    EXPECT_EQ(board.Key(2, k).mapped_code, board.Key(0, k).mapped_code) << k;
    EXPECT_EQ(board.Key(2, k).turbo_on, k == 23) << k << ": key 23's flag is its function";
  }
  EXPECT_TRUE(board.Key(0, 4).turbo_on) << "the source keeps its turbo";
  EXPECT_EQ(board.active_slot, 0);
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(form->model().profile_index, 0);
  EXPECT_EQ(form->model().SlotProfile(2).profile_name, "Street") << "the model holds what the board took";
  EXPECT_EQ(Marked(), (std::array<bool, 4>{true, false, false, false}));
  EXPECT_EQ(Find<QLabel>("Main_Label_Note")->accessibleName(),
            "Copied Xbox One/Series X|S profile 1 to Xbox One/Series X|S profile 3 with turbo off");
}

TEST_F(TournamentTest, ACancelledListOrADeclinedQuestionWritesNothing) {
  board.SetKey(0, 14, 14, true, 50);
  StartOnMainScreen(0, 0);
  const auto before = board.records;
  const size_t from = board.requests.size();
  CopyWithoutTurbo(std::nullopt, true);
  EXPECT_TRUE(dialogs.questions.isEmpty()) << "nothing chosen, nothing asked";
  dialogs.confirm_answers.clear();
  CopyWithoutTurbo(3, false);
  EXPECT_EQ(dialogs.questions.size(), 1);
  EXPECT_TRUE(ConfigFrames(board, from).empty());
  EXPECT_EQ(board.records, before);
}

// A copy the board acknowledges but does not keep, and a board that stops answering: the user is
// told, and the model holds what the board holds.
TEST_F(TournamentTest, ACopyTheBoardDoesNotTakeIsTold) {
  board.SetKey(0, 14, 14, true, 50);
  StartOnMainScreen(0, 0);
  board.forgetful_slots = {3};
  CopyWithoutTurbo(3, true);
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(dialogs.messages[0],
            "The board did not take the copy to profile 4 of Xbox One/Series X|S.\nCheck the connection, then copy again.");
  EXPECT_EQ(form->model().SlotProfile(3).profile_name, "Config 4");
  EXPECT_TRUE(form->model().slot_read[3]);
  dialogs.messages.clear();

  board.silent = true;
  CopyWithoutTurbo(3, true);
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(dialogs.messages[0].startsWith("Profile 1 of Xbox One/Series X|S could not be read"))
      << qPrintable(dialogs.messages[0]);
  EXPECT_FALSE(board.Key(3, 14).turbo_on);
  EXPECT_EQ(Page(), 2);
}

// The mark with its tooltip, in English and Japanese, for a look (build/screenshots/).
TEST_F(TournamentTest, ScreenshotsOfTheMark) {
  for (const auto& [language, name] : {std::pair{2, "turbo_mark"}, std::pair{4, "turbo_mark_ja"}}) {
    board.SetName(0, "Street");
    board.SetKey(0, 14, 14, true, 50);
    board.SetName(1, "Tekken 8");
    board.SetKey(1, 6, 6, true, 50);
    StartOnMainScreen(0, 0, language);
    QWidget* mark = Find<QWidget>(kMarks[1]);
    ASSERT_TRUE(mark->isVisible());
    const QPoint at = mark->mapTo(form.get(), QPoint(mark->width() / 2, mark->height()));
    QToolTip::showText(form->mapToGlobal(at), mark->toolTip(), mark);
    QWidget* tip = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == "qtooltip_label" && top->isVisible()) tip = top;
    ASSERT_NE(tip, nullptr);
    QPixmap shot = form->grab();
    const QPoint tip_at(std::min(at.x(), shot.width() - tip->width()), at.y());
    QPainter(&shot).drawPixmap(tip_at, tip->grab());
    QDir().mkpath(KORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(shot.save(QString(KORVO_SCREENSHOT_DIR) + "/" + name + ".png"));
    QToolTip::hideText();
    form.reset();
  }
}
