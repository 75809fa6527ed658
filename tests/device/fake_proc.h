// A /proc-like folder for process discovery: one folder per process with stat, status, cmdline
// and an exe link, as the kernel shows them. Its processes belong to kOwner unless told otherwise.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class FakeProc {
 public:
  // Whose processes the tree holds; not this test's own uid, so that a scanner must be told.
  static constexpr unsigned kOwner = 4242;
  static constexpr unsigned kNeighbour = 4243;

  explicit FakeProc(std::filesystem::path root) : root_(std::move(root)) { std::filesystem::create_directories(root_); }

  const std::filesystem::path& root() const { return root_; }

  // A new process: comm as the kernel keeps it (cut to 15 bytes); `exe` empty: the link cannot be
  // read, as for another user's process. Its folder is made anew, as the kernel makes a new
  // process's, even when the pid was used before.
  void Start(int pid, uint64_t start_ticks, const std::string& comm, const std::string& exe,
             const std::vector<std::string>& args, unsigned uid = kOwner, int parent = 1) const {
    const std::filesystem::path fresh = root_ / ("new-" + std::to_string(pid));
    std::filesystem::create_directories(fresh);
    Write(fresh, pid, start_ticks, comm, exe, args, uid, parent);
    End(pid);
    std::filesystem::rename(fresh, root_ / std::to_string(pid));
  }
  // The same process renamed, or running another program (exec): its folder stays.
  void Exec(int pid, uint64_t start_ticks, const std::string& comm, const std::string& exe,
            const std::vector<std::string>& args, unsigned uid = kOwner) const {
    const std::filesystem::path folder = root_ / std::to_string(pid);
    std::filesystem::remove(folder / "exe");
    Write(folder, pid, start_ticks, comm, exe, args, uid, 1);
  }
  void End(int pid) const { std::filesystem::remove_all(root_ / std::to_string(pid)); }

 private:
  static void Write(const std::filesystem::path& folder, int pid, uint64_t start_ticks, const std::string& comm,
                    const std::string& exe, const std::vector<std::string>& args, unsigned uid, int parent) {
    std::ofstream(folder / "stat") << pid << " (" << comm.substr(0, 15) << ") S " << parent << " " << pid << " " << pid
                                   << " 0 -1 4194304 120 0 0 0 3 1 0 0 20 0 1 0 " << start_ticks
                                   << " 8192000 400 18446744073709551615 1 1 0 0 0 0 0 0 0 0 0 0 17 1 0 0\n";
    std::ofstream(folder / "status") << "Name:\t" << comm.substr(0, 15) << "\nUmask:\t0022\nState:\tS (sleeping)\n"
                                     << "Tgid:\t" << pid << "\nPid:\t" << pid << "\nPPid:\t" << parent << "\nTracerPid:\t0\n"
                                     << "Uid:\t" << uid << "\t" << uid << "\t" << uid << "\t" << uid
                                     << "\nGid:\t100\t100\t100\t100\n";
    std::ofstream cmdline(folder / "cmdline", std::ios::binary);
    for (const std::string& arg : args) cmdline << arg << '\0';
    if (!exe.empty()) std::filesystem::create_symlink(exe, folder / "exe");
  }

  std::filesystem::path root_;
};
