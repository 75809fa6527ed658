// Who holds the board: the row of the kernel's lock table that names the board's node.
#include "device/board_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>

#include "../config/temp_folder.h"

namespace {

// Ordinary files in the temporary folder play the device node and the lock table, so the lookup
// runs without a board and without taking any lock.
class LockHolderTest : public TempFolderTest {
 protected:
  // The file's "MAJOR:MINOR:INODE" as the table names it, its minor device number moved by
  // `device_offset`.
  std::string FileId(const std::string& name, unsigned device_offset = 0) const {
    struct stat node {};
    // A failed stat is recorded but does not stop the helper; the zeroed struct then gives an id
    // built from zeros instead of garbage.
    EXPECT_EQ(::stat(PathOf(name).c_str(), &node), 0);
    char id[64];
    // Device numbers are hexadecimal, padded to two digits, and the inode is decimal: major 8,
    // minor 1, inode 42 give 08:01:42, and an offset of 1 gives 08:02:42.
    std::snprintf(id, sizeof id, "%02x:%02x:%llu", major(node.st_dev), minor(node.st_dev) + device_offset,
                  static_cast<unsigned long long>(node.st_ino));
    return id;
  }
};

TEST_F(LockHolderTest, TheRowOfTheBoardsNodeNamesTheHolderWhateverComesFirst) {
  WriteBytes(PathOf("hidraw0"), "");
  WriteBytes(PathOf("other"), "");
  // The expected holder is this running process, so its command line can be looked up. Where a
  // holder is expected, the rows to be passed over carry pid 1 or -1, and a wrong pick shows in
  // the suffix.
  const std::string me = std::to_string(::getpid());
  const std::string node = FileId("hidraw0");
  const std::string unrelated = FileId("other");
  const struct {
    const char* what;
    std::string table;
    std::string holder_pid;  // empty: no holder
  } cases[] = {
      {"an unrelated flock first",
       "1: FLOCK  ADVISORY  WRITE 1 " + unrelated + " 0 EOF\n2: FLOCK  ADVISORY  WRITE " + me + " " + node + " 0 EOF\n",
       me},
      {"the same inode on another device, a POSIX lock and a lease first",
       "1: FLOCK  ADVISORY  WRITE 1 " + FileId("hidraw0", 1) + " 0 EOF\n2: POSIX  ADVISORY  WRITE 1 " + node +
           " 0 EOF\n3: LEASE  ACTIVE    READ 1 " + node + " 0 EOF\n4: OFDLCK ADVISORY  WRITE -1 " + node +
           " 0 EOF\n5: FLOCK  ADVISORY  WRITE " + me + " " + node + " 0 EOF\n",
       me},
      {"a waiter after the holder",
       "1: FLOCK  ADVISORY  WRITE " + me + " " + node + " 0 EOF\n1: -> FLOCK  ADVISORY  WRITE 1 " + node + " 0 EOF\n",
       me},
      {"only unrelated rows", "1: FLOCK  ADVISORY  WRITE " + me + " " + unrelated + " 0 EOF\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(PathOf("locks"), c.table);
    const std::string holder = LockHolder(PathOf("hidraw0"), PathOf("locks"));
    if (c.holder_pid.empty()) {
      EXPECT_EQ(holder, "");
    } else {
      EXPECT_NE(holder.find("device_tests"), std::string::npos) << holder;  // this program's command line
      EXPECT_TRUE(holder.ends_with(" (pid " + c.holder_pid + ")")) << holder;
    }
  }
}

}  // namespace
