// The one-line requests to the open window, and the client that sends them.
#include "device/window_link.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "fake_window.h"
#include "neighbour.h"

namespace {

TEST(WindowLinkTest, RequestsSurviveTheirLineAndBadLinesAreRefused) {
  const std::pair<WindowRequest, const char*> requests[] = {
      {{WindowRequestKind::Select, 10, ""}, "select og/3"},
      {{WindowRequestKind::Game, 9, "Street Fighter 6.exe"}, "game og/2 Street Fighter 6.exe"},
      {{WindowRequestKind::End, -1, "SF6.exe"}, "end - SF6.exe"},
      {{WindowRequestKind::End, 4, "tekken8"}, "end 360/1 tekken8"},
      {{WindowRequestKind::Game, 9, "SF6.exe", "SF6 ranked"}, "game og/2 SF6.exe\tSF6 ranked"},
      {{WindowRequestKind::Game, 7, std::string(kMaxGameNameBytes, 'g'), std::string(kMaxProfileNameBytes, 'p')},
       nullptr},
  };
  for (const auto& [request, line] : requests) {
    const std::string formatted = FormatWindowRequest(request);
    SCOPED_TRACE(formatted);
    if (line != nullptr) {
      EXPECT_EQ(formatted, line);
    }
    EXPECT_EQ(ParseWindowRequest(formatted), request);
  }
  // Only a game's line carries a profile, and a tab names one.
  for (const char* bad : {"end og/1 SF6.exe\tSF6", "game og/1 SF6.exe\t"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseWindowRequest(bad));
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
  ASSERT_TRUE(ChildEndsWithin(neighbour, 5000));
  EXPECT_EQ(ChildStatus(neighbour), 0);

  // The neighbour listens on a socket file of its own; this user's request never reaches it.
  const std::string open_folder = "/tmp/korvo-test-peer-" + std::to_string(::getpid());
  ASSERT_EQ(::mkdir(open_folder.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(open_folder.c_str(), 01777), 0);
  const std::string squatted = open_folder + "/window.socket";
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t squatter = RunAsNobody([&squatted, &ready] {
    const int fd = ListenSocketFile(squatted);
    if (fd < 0) return 3;
    (void)!::write(ready[1], "x", 1);
    const int from = AcceptWithin(fd, 3000);
    return from < 0 ? 2 : ReadsNothingUntilClosed({from}, 3000);
  });
  char c;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  EXPECT_EQ(AskWindow(squatted, {WindowRequestKind::Select, 10, ""}, 2000).status, WindowReply::NoWindow);
  ASSERT_TRUE(ChildEndsWithin(squatter, 8000));
  EXPECT_EQ(ChildStatus(squatter), 0) << "1: a byte reached the neighbour; 2: nobody connected";
  ::close(ready[0]);
  ::close(ready[1]);
  ::unlink(squatted.c_str());
  ::rmdir(open_folder.c_str());
}

// The private folder is made 0700, and a folder another user made first, one open to others or
// a link is refused with a sentence that names it.
TEST(WindowLinkTest, ThePrivateFolderIsOnlyTheUsers) {
  const std::string base = "/tmp/korvo-test-private-" + std::to_string(::getpid());
  ASSERT_EQ(::mkdir(base.c_str(), 0700), 0);
  const PrivateFolder made = OpenPrivateFolder(base.c_str());
  EXPECT_EQ(made.path, base + "/korvo-arcade");
  EXPECT_EQ(made.error, "");
  struct stat info {};
  ASSERT_EQ(::stat(made.path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(OpenPrivateFolder(base.c_str()).path, made.path) << "used again as it is";

  ASSERT_EQ(::chmod(made.path.c_str(), 0755), 0);
  EXPECT_EQ(OpenPrivateFolder(base.c_str()).error,
            "others may open the folder " + made.path + " (mode 755, not 700); it is not used.");
  ASSERT_EQ(::rmdir(made.path.c_str()), 0);
  const std::string elsewhere = base + "/elsewhere";
  ASSERT_EQ(::mkdir(elsewhere.c_str(), 0700), 0);
  ASSERT_EQ(::symlink(elsewhere.c_str(), made.path.c_str()), 0);
  EXPECT_EQ(OpenPrivateFolder(base.c_str()).error, "the folder " + made.path + " is a link; it is not used.");
  ASSERT_EQ(::unlink(made.path.c_str()), 0);
  if (::getuid() == 0) {
    ASSERT_EQ(::mkdir(made.path.c_str(), 0700), 0);
    ASSERT_EQ(::chown(made.path.c_str(), 65534, 65534), 0);  // a neighbour's, made first
    EXPECT_EQ(OpenPrivateFolder(base.c_str()).error,
              "the folder " + made.path + " belongs to another user; it is not used.");
    ::rmdir(made.path.c_str());
  }
  // Without XDG_RUNTIME_DIR: a folder of its own in /tmp.
  const PrivateFolder in_tmp = OpenPrivateFolder(nullptr);
  EXPECT_EQ(in_tmp.path, "/tmp/korvo-arcade-" + std::to_string(::getuid())) << in_tmp.error;
  ::rmdir(elsewhere.c_str());
  ::rmdir(base.c_str());
}

}  // namespace
