// A process that runs until killed, with its start time, for the record of running games. It is
// no child of the test (run waits for every child of its process): the child that starts it ends
// at once.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <optional>

#include "device/process_scan.h"

struct Sleeper {
  Sleeper() {
    int report[2];
    if (::pipe(report) != 0) return;
    const pid_t middle = ::fork();
    if (middle == 0) {
      const pid_t sleeper = ::fork();
      if (sleeper == 0) {
        ::execlp("sleep", "sleep", "30", static_cast<char*>(nullptr));
        ::_exit(127);
      }
      (void)!::write(report[1], &sleeper, sizeof sleeper);
      ::_exit(0);
    }
    ::waitpid(middle, nullptr, 0);
    if (::read(report[0], &pid, sizeof pid) != sizeof pid) pid = 0;
    ::close(report[0]);
    ::close(report[1]);
    for (int i = 0; i < 100 && pid > 0 && !start; ++i) {
      start = ProcessStartTicks("/proc", pid);
      if (!start) ::usleep(10000);
    }
  }
  ~Sleeper() { End(); }
  Sleeper(const Sleeper&) = delete;
  Sleeper& operator=(const Sleeper&) = delete;
  // Kills it and waits until it has gone.
  void End() {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    for (int i = 0; i < 200 && ProcessStartTicks("/proc", pid) == start; ++i) ::usleep(10000);
    pid = 0;
  }
  pid_t pid = 0;
  std::optional<uint64_t> start;
};
