// The one-line requests the window takes from its socket, and the answers the command line takes
// back: a line longer than kMaxWindowLineBytes is refused, a request that parses is written
// back as one line that parses to the same request (a game's profile after its one tab), and an
// answer stays one bounded line.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "device/window_link.h"
#include "fuzz_support.h"

namespace {

bool OneLine(const std::string& text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);

  const std::optional<WindowRequest> request = ParseWindowRequest(line);
  if (size > kMaxWindowLineBytes) FUZZ_CHECK(!request);
  if (request) {
    FUZZ_CHECK(request->game.size() <= kMaxGameNameBytes);
    FUZZ_CHECK(OneLine(request->game));
    FUZZ_CHECK(request->profile.size() <= kMaxProfileNameBytes);
    FUZZ_CHECK(OneLine(request->profile));
    FUZZ_CHECK(request->profile.empty() || request->kind == WindowRequestKind::Game);
    const std::string written = FormatWindowRequest(*request);
    FUZZ_CHECK(written.size() <= kMaxWindowLineBytes);
    const size_t tab = written.find('\t');
    FUZZ_CHECK((tab == std::string::npos) == request->profile.empty());
    FUZZ_CHECK(OneLine(written.substr(0, tab)));
    FUZZ_CHECK(tab == std::string::npos || OneLine(written.substr(tab + 1)));
    FUZZ_CHECK(ParseWindowRequest(written) == request);
  }

  const WindowReply reply = ParseWindowAnswer(line);
  FUZZ_CHECK(reply.sentence.size() <= kMaxWindowLineBytes);
  FUZZ_CHECK(OneLine(reply.sentence));
  FUZZ_CHECK(reply.status != WindowReply::NoWindow);
  return 0;
}
