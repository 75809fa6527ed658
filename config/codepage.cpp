// Conversions between profile-name bytes and UTF-8 through glibc's iconv.
// Both directions go on past a bad character instead of giving up.
#include "codepage.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <span>
#include <string_view>
#include <vector>

#include "ui_language.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8
constexpr char kUnmappable = '?';

// Short names: 10 bytes or more are cut to 8 and marked.
constexpr size_t kShortLimit = 10;
constexpr size_t kShortKeep = 8;
constexpr std::string_view kEllipsis = "...";

// An iconv descriptor closed with its scope. Invalid when glibc lacks the code page.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (valid()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts as much of `in` as it can, appending to `out`; returns 0 when all of
  // it went through, else the errno that stopped it (EILSEQ, EINVAL), with `in`
  // advanced to the offending character.
  int Run(std::string_view& in, std::string& out) {
    char buffer[256];
    while (!in.empty()) {
      char* src = const_cast<char*>(in.data());
      size_t src_left = in.size();
      char* dst = buffer;
      size_t dst_left = sizeof buffer;
      const size_t rc = iconv(cd_, &src, &src_left, &dst, &dst_left);
      const int error = rc == static_cast<size_t>(-1) ? errno : 0;
      out.append(buffer, static_cast<size_t>(dst - buffer));
      in.remove_prefix(in.size() - src_left);
      if (error != 0 && error != E2BIG) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
        return error;
      }
    }
    return 0;
  }

 private:
  iconv_t cd_;
};

// Length of the UTF-8 sequence a lead byte announces; 1 for a stray byte.
size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

// Bytes of the character at the front of `in`: its lead byte and the continuation
// bytes that follow it, so a broken sequence never swallows the next character.
size_t Utf8CharBytes(std::string_view in) {
  const size_t expected = Utf8Length(static_cast<unsigned char>(in.front()));
  size_t n = 1;
  while (n < expected && n < in.size() && (static_cast<unsigned char>(in[n]) & 0xC0) == 0x80) ++n;
  return n;
}

// The byte structure of a code page: a byte in one of the lead ranges followed by a byte in one
// of the trail ranges is one character; every other byte stands alone.
struct ByteRange {
  unsigned char first;
  unsigned char last;
};
bool InRanges(unsigned char c, std::span<const ByteRange> ranges) {
  return std::any_of(ranges.begin(), ranges.end(), [c](ByteRange r) { return c >= r.first && c <= r.last; });
}

struct CodePage {
  int language;
  const char* iconv_name;
  std::vector<ByteRange> lead;  // empty for a single-byte code page
  std::vector<ByteRange> trail;
};

const std::array<CodePage, 5> kCodePages = {{
    {kTraditionalChinese, "CP950", {{0x81, 0xFE}}, {{0x40, 0x7E}, {0xA1, 0xFE}}},
    {kSimplifiedChinese, "CP936", {{0x81, 0xFE}}, {{0x40, 0x7E}, {0x80, 0xFE}}},
    {kJapanese, "CP932", {{0x81, 0x9F}, {0xE0, 0xFC}}, {{0x40, 0x7E}, {0x80, 0xFC}}},
    {kKorean, "CP949", {{0x81, 0xFE}}, {{0x41, 0x5A}, {0x61, 0x7A}, {0x81, 0xFE}}},
    {kEnglish, "WINDOWS-1252", {}, {}},  // also Spanish, Portuguese and any other language
}};

const CodePage& CodePageOf(int ui_language) {
  for (const CodePage& page : kCodePages)
    if (page.language == ui_language) return page;
  return kCodePages.back();
}

// Width of the character starting at `i` in the given code page. A lead byte at the very end
// starts a character whose trail byte is missing: it counts as two, so no cut keeps it.
size_t CharWidth(const std::string& bytes, size_t i, const CodePage& page) {
  const bool double_byte =
      InRanges(bytes[i], page.lead) && (i + 1 == bytes.size() || InRanges(bytes[i + 1], page.trail));
  return double_byte ? 2 : 1;
}

// The longest prefix of at most `limit` bytes that ends on a character boundary.
size_t BoundaryAtOrBefore(const std::string& bytes, size_t limit, const CodePage& page) {
  size_t i = 0;
  while (i < bytes.size()) {
    const size_t next = i + CharWidth(bytes, i, page);
    if (next > limit) break;
    i = next;
  }
  return i;
}

}  // namespace

const char* NarrowCodePageName(int ui_language) { return CodePageOf(ui_language).iconv_name; }

std::string NarrowToUtf8(const std::string& bytes, int ui_language) {
  Converter converter("UTF-8", NarrowCodePageName(ui_language));
  if (!converter.valid()) return std::string(bytes);
  std::string out;
  std::string_view in(bytes);
  while (converter.Run(in, out) != 0) {
    out += kReplacement;  // one undecodable byte, then go on with the next
    in.remove_prefix(1);
  }
  return out;
}

std::string Utf8ToNarrow(const std::string& utf8, int ui_language) {
  Converter converter(NarrowCodePageName(ui_language), "UTF-8");
  if (!converter.valid()) return std::string(utf8);
  std::string out;
  std::string_view in(utf8);
  while (converter.Run(in, out) != 0) {
    out += kUnmappable;  // a character the code page lacks, or broken UTF-8
    in.remove_prefix(Utf8CharBytes(in));
  }
  return out;
}

NameBytes NameToBytes(const std::string& utf8, int ui_language) {
  NameBytes name;
  Converter converter(NarrowCodePageName(ui_language), "UTF-8");
  std::string_view rest(utf8);
  while (!rest.empty()) {
    const std::string_view character = rest.substr(0, Utf8CharBytes(rest));
    rest.remove_prefix(character.size());
    std::string_view in = character;
    std::string bytes;
    const bool converted = converter.valid() && converter.Run(in, bytes) == 0;
    const bool ends_name = bytes.find_first_of(std::string_view("\0\xFF", 2)) != std::string::npos;
    if (converted && !ends_name) {
      name.bytes += bytes;
      continue;
    }
    const unsigned char lead = static_cast<unsigned char>(character.front());
    const bool whole = lead < 0x80 || (Utf8Length(lead) > 1 && Utf8Length(lead) == character.size());
    const std::string shown(whole ? character : kReplacement);
    if (std::find(name.refused.begin(), name.refused.end(), shown) == name.refused.end()) name.refused.push_back(shown);
  }
  return name;
}

std::string QuotedRefusals(const NameBytes& name) {
  std::string text;
  for (const std::string& character : name.refused) text += (text.empty() ? "\"" : " \"") + character + "\"";
  return text;
}

std::string ShortProfileName(const std::string& bytes, int ui_language) {
  if (bytes.size() < kShortLimit) return bytes;
  return bytes.substr(0, BoundaryAtOrBefore(bytes, kShortKeep, CodePageOf(ui_language))) + std::string(kEllipsis);
}

std::string WholeCharacters(const std::string& bytes, size_t limit, int ui_language) {
  return bytes.substr(0, BoundaryAtOrBefore(bytes, limit, CodePageOf(ui_language)));
}
