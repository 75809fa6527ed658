// The one-line requests to the open window, and the client that sends them.
#include "device/window_link.h"

#include <gtest/gtest.h>

#include "fake_window.h"
#include "neighbour.h"

namespace {

TEST(WindowLinkTest, RequestsSurviveTheirLineAndBadLinesAreRefused) {
  const std::pair<WindowRequest, const char*> requests[] = {
      {{WindowRequestKind::Select, 10, ""}, "select og/3"},
      {{WindowRequestKind::Game, 9, "Street Fighter 6.exe"}, "game og/2 Street Fighter 6.exe"},
      {{WindowRequestKind::End, -1, "SF6.exe"}, "end - SF6.exe"},
      {{WindowRequestKind::End, 4, "tekken8"}, "end 360/1 tekken8"},
  };
  for (const auto& [request, line] : requests) {
    SCOPED_TRACE(line);
    EXPECT_EQ(FormatWindowRequest(request), line);
    EXPECT_EQ(ParseWindowRequest(line), request);
  }
  // A name with a line end stays one line.
  EXPECT_EQ(FormatWindowRequest({WindowRequestKind::Game, 0, "a\nselect og/1"}), "game one/1 a select og/1");
  for (const char* bad : {"", "select", "select og/5", "select og/1 extra", "game og/1", "game - SF6.exe",
                          "end og/1", "jump og/1 x", "GAME og/1 x", "abcdef0123456789"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseWindowRequest(bad));
  }
  // The longest line is taken (its name cut to kMaxGameNameBytes); one byte more is refused.
  const std::string head = "game og/1 ";
  const std::optional<WindowRequest> longest = ParseWindowRequest(head + std::string(kMaxWindowLineBytes - head.size(), 'x'));
  ASSERT_TRUE(longest);
  EXPECT_EQ(longest->game, std::string(kMaxGameNameBytes, 'x'));
  EXPECT_FALSE(ParseWindowRequest(head + std::string(kMaxWindowLineBytes + 1 - head.size(), 'x')));
}

TEST(WindowLinkTest, AsksTheWindowAndTellsItsAnswer) {
  const WindowRequest request{WindowRequestKind::Game, 9, "SF6.exe"};
  struct Case {
    const char* answer;
    WindowReply::Status status;
    const char* sentence;
  };
  const Case cases[] = {
      {"done", WindowReply::Done, ""},
      {"noboard", WindowReply::NoBoard, ""},
      {"failed the board did not answer.", WindowReply::Failed, "the board did not answer."},
      {"", WindowReply::NoAnswer, "the configuration window did not answer"},
      {"maybe", WindowReply::NoAnswer, "the window gave an answer this program does not know"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    FakeWindow window(c.answer);
    const WindowReply reply = AskWindow(window.name(), request, 2000);
    EXPECT_EQ(reply.status, c.status);
    EXPECT_EQ(reply.sentence, c.sentence);
    EXPECT_EQ(window.lines(), std::vector<std::string>{"game og/2 SF6.exe"});
  }
  EXPECT_EQ(AskWindow("korvo-test-nobody-listens", request, 2000).status, WindowReply::NoWindow);
}

// A held request: the first answer says until what, the connection then brings the last one.
TEST(WindowLinkTest, AHeldRequestKeepsItsConnectionForTheLastAnswer) {
  FakeWindow window("held until the window is back on its main screen\ndone");
  WindowConnection held;
  const WindowReply first = AskWindow(window.name(), {WindowRequestKind::Select, 10, ""}, 2000, &held);
  EXPECT_EQ(first.status, WindowReply::Held);
  EXPECT_EQ(first.sentence, "until the window is back on its main screen");
  ASSERT_TRUE(held.open());
  EXPECT_EQ(held.Await(2000).status, WindowReply::Done);
  EXPECT_EQ(held.Await(200).status, WindowReply::NoAnswer) << "the window closed after its last answer";
}

// As root, a child that became `nobody` is another user: the window refuses it at accept, and a
// listener it runs gets no byte from a program of this user.
TEST(WindowLinkTest, APeerOfAnotherUserIsRefusedBothWays) {
  if (::getuid() != 0) GTEST_SKIP() << "needs root to become another user";
  const std::string name = "korvo-test-peer-" + std::to_string(::getpid());
  const int listener = ListenAbstractName(name);
  ASSERT_GE(listener, 0);
  const pid_t neighbour = RunAsNobody([&name] {
    const int fd = ConnectAbstractName(name);
    if (fd < 0) return 3;
    return ReadsNothingUntilClosed({fd}, 3000);
  });
  const int peer = AcceptWithin(listener, 3000);
  ASSERT_GE(peer, 0);
  EXPECT_FALSE(PeerIsSameUser(peer));
  ::close(peer);
  const int own = ConnectAbstractName(name);
  const int own_peer = AcceptWithin(listener, 3000);
  EXPECT_TRUE(PeerIsSameUser(own_peer));
  ::close(own);
  ::close(own_peer);
  ::close(listener);
  while (!ChildEnded(neighbour)) ::usleep(10000);
  EXPECT_EQ(ChildStatus(neighbour), 0);

  // The neighbour listens; this user's request never reaches it.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const std::string squatted = name + "-squat";
  const pid_t squatter = RunAsNobody([&squatted, &ready] {
    const int fd = ListenAbstractName(squatted);
    if (fd < 0) return 3;
    (void)!::write(ready[1], "x", 1);
    const int from = AcceptWithin(fd, 3000);
    return from < 0 ? 2 : ReadsNothingUntilClosed({from}, 3000);
  });
  char c;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  EXPECT_EQ(AskWindow(squatted, {WindowRequestKind::Select, 10, ""}, 2000).status, WindowReply::NoWindow);
  while (!ChildEnded(squatter)) ::usleep(10000);
  EXPECT_EQ(ChildStatus(squatter), 0) << "1: a byte reached the neighbour";
  ::close(ready[0]);
  ::close(ready[1]);
}

}  // namespace
