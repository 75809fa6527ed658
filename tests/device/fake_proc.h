// A /proc-like folder for process discovery: one folder per process with stat, cmdline and an
// exe link, as the kernel shows them.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class FakeProc {
 public:
  explicit FakeProc(std::filesystem::path root) : root_(std::move(root)) { std::filesystem::create_directories(root_); }

  const std::filesystem::path& root() const { return root_; }

  // comm as the kernel keeps it (cut to 15 bytes); `exe` empty: the link cannot be read, as for
  // another user's process.
  void Start(int pid, uint64_t start_ticks, const std::string& comm, const std::string& exe,
             const std::vector<std::string>& args) const {
    const std::filesystem::path folder = root_ / std::to_string(pid);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "stat") << pid << " (" << comm.substr(0, 15) << ") S 1 " << pid << " " << pid
                                   << " 0 -1 4194304 120 0 0 0 3 1 0 0 20 0 1 0 " << start_ticks
                                   << " 8192000 400 18446744073709551615 1 1 0 0 0 0 0 0 0 0 0 0 17 1 0 0\n";
    std::ofstream cmdline(folder / "cmdline", std::ios::binary);
    for (const std::string& arg : args) cmdline << arg << '\0';
    if (!exe.empty()) std::filesystem::create_symlink(exe, folder / "exe");
  }
  void End(int pid) const { std::filesystem::remove_all(root_ / std::to_string(pid)); }

 private:
  std::filesystem::path root_;
};
