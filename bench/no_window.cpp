// Without the window library only the device figures are measured.
#include <cstdio>

#include "bench.h"

int RunWindowBenchmarks(const bench::Options&, int, char**) {
  std::printf("# window figures skipped: the window library is not part of this build\n");
  return 0;
}
