// The one-line requests to the open window, and the client that sends them.
#include "device/window_link.h"

#include <gtest/gtest.h>

#include "fake_window.h"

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
  EXPECT_FALSE(ParseWindowRequest("game og/1 " + std::string(400, 'x')));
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
      {"held", WindowReply::Held, ""},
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

}  // namespace
