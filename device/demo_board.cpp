/*
 * Fills a simulated board with sample profiles, turns its stored content into a file image and
 * back, and keeps the two in step. The image is a magic word followed by the raw bytes of two
 * board arrays. Once Follow has run, a configuration request first compares the file's stamp with
 * the remembered one and reloads on a difference, while a store on the board rewrites the file and
 * renews the stamp.
 */
#include "demo_board.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>

#include "board_lock.h"
#include "config/codepage.h"
#include "config/ui_language.h"
#include "config/file_io.h"

namespace {

// The third demo name shows the language's own script; the Western languages keep "Versus".
struct DemoName {
  int language;
  const char* name;
};
constexpr DemoName kFightNames[] = {
    {kTraditionalChinese, "格鬥"}, {kSimplifiedChinese, "格斗"}, {kJapanese, "格闘"}, {kKorean, "격투"}};

const char* FightName(int ui_language) {
  for (const DemoName& row : kFightNames)
    if (row.language == ui_language) return row.name;
  return "Versus";
}

// Held-key masks played in a loop, one step per tick.
constexpr uint32_t kPressPattern[] = {
    0, 1u << 0, 1u << 0, (1u << 0) | (1u << 4), 1u << 4, 0, 0, 1u << 6, 1u << 6, (1u << 6) | (1u << 1), 0, 0, 0,
};

// The content file: "KORVO-DEMO-1", the key records, the names.
constexpr std::string_view kContentMagic = "KORVO-DEMO-1";

size_t ContentSize(const SimulatedBoard& board) {
  // Serves both as the read limit and as the exact size a file must have, so changing the length
  // of one array makes earlier files fail to load.
  return kContentMagic.size() + sizeof board.records + sizeof board.names;
}

}  // namespace

// The pattern has 13 steps and wraps by remainder: step 16 gives index 3, the mask 0x11 with keys
// 0 and 4 held together.
uint32_t DemoHeldKeys(size_t step) { return kPressPattern[step % std::size(kPressPattern)]; }

void FillDemoBoard(SimulatedBoard& board, int ui_language) {
  board.SetKey(8, 4, 14, false, 20);  // Xbox Original, profile 1: key 4 sends function 14
  board.SetKey(8, 5, 4, false, 20);
  board.SetKey(8, 10, 22, false, 20);  // no function
  for (int key : {0, 1, 6}) board.SetKey(8, key, key, true, 50);
  board.SetKey(9, 2, 2, true, 50);
  board.SetName(8, Utf8ToNarrow("Street", ui_language));
  board.SetName(9, Utf8ToNarrow("Tekken 8", ui_language));
  board.SetName(10, Utf8ToNarrow(FightName(ui_language), ui_language));
  board.SetName(0, Utf8ToNarrow("Street", ui_language));
}

std::string DefaultDemoBoardPath() { return RuntimeFilePath("korvo-arcade-demo", "board"); }

std::string BoardContent(const SimulatedBoard& board) {
  std::string bytes(kContentMagic);
  bytes.append(reinterpret_cast<const char*>(board.records.data()), sizeof board.records);
  bytes.append(reinterpret_cast<const char*>(board.names.data()), sizeof board.names);
  return bytes;
}

bool SaveBoardContent(const SimulatedBoard& board, const std::string& path) {
  return ReplaceFileAtomically(path, BoardContent(board));
}

bool LoadBoardContent(SimulatedBoard& board, const std::string& path) {
  std::string bytes;
  if (ReadBoundedFile(path, bytes, ContentSize(board)) != ReadStatus::Ok) return false;
  // Both checks come before the first copy, so a refused file cannot leave the board half loaded.
  if (bytes.size() != ContentSize(board) || bytes.compare(0, kContentMagic.size(), kContentMagic) != 0) return false;
  const char* at = bytes.data() + kContentMagic.size();
  std::memcpy(board.records.data(), at, sizeof board.records);
  std::memcpy(board.names.data(), at + sizeof board.records, sizeof board.names);
  return true;
}

std::string DemoBoardNode(const std::string& board_path) { return board_path + ".lock"; }

// O_NONBLOCK keeps the open from waiting when a FIFO lies under that name. Type and owner are read
// from the descriptor, so they describe the file that was opened, not one put under the name
// later.
bool MakeDemoBoardNode(const std::string& node) {
  // No symbolic link is followed: the runtime folder may be /tmp.
  const int fd = ::open(node.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) return false;
  struct stat file {};
  const bool regular = ::fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && file.st_uid == ::getuid();
  ::close(fd);
  return regular;
}

std::string DemoBoardFile::Stamp() const {
  struct stat file {};
  if (::stat(path_.c_str(), &file) != 0) return {};
  return std::to_string(file.st_ino) + ":" + std::to_string(file.st_size) + ":" + std::to_string(file.st_ctim.tv_sec) +
         "." + std::to_string(file.st_ctim.tv_nsec);
}

bool DemoBoardFile::Load() {
  // Taken before the read: if the file is replaced in between, the older stamp makes the next
  // LoadIfChanged read again. Taken afterwards, it could mark unread content as loaded.
  const std::string stamp = Stamp();
  if (!LoadBoardContent(board_, path_)) return false;
  stamp_ = stamp;
  return true;
}

bool DemoBoardFile::Save() {
  if (!SaveBoardContent(board_, path_)) return false;
  stamp_ = Stamp();
  return true;
}

void DemoBoardFile::LoadIfChanged() {
  // A missing file has an empty stamp. If one was loaded before, Load fails, the board keeps its
  // content and stamp_ stays, so the next request tries again.
  if (Stamp() != stamp_) Load();
}

void DemoBoardFile::Follow() {
  // The hooks capture this object's address, so it must outlive their use and not be moved.
  board_.before_config = [this] { LoadIfChanged(); };
  board_.after_store = [this] {
    if (!Save()) {
      std::fprintf(stderr, "korvo-tavrel-demo: cannot keep the demo board in %s: %s\n", path_.c_str(), std::strerror(errno));
    }
  };
}
