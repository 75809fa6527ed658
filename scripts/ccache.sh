# Sourced by scripts/build, scripts/test and scripts/package: every compile goes through ccache
# when it is installed, so a second run on the same machine, or a fresh clone in another folder,
# takes its objects from the cache.
#
#   CCACHE_BASEDIR   paths under it are hashed relative to the build folder, so clones in
#                    different folders share their entries; the checkout by default
#   CCACHE_NOHASHDIR the build folder is left out of the hash of debug builds (asan, fuzz) for
#                    the same reason; their debug info names the folder of the first build
#   CCACHE_DIR       ccache's own default (~/.cache/ccache) unless set
#
# ccache_cmake_args       array of CMake arguments that put ccache in front of the compilers
# ccache_stage_begin NAME starts counting the compiles of one stage (a stats log of its own)
# ccache_stage_rate       prints the stage's hits and misses, e.g. "ccache: 40 of 52 compiles..."

ccache_cmake_args=()
ccache_stats_log=""
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
  export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
  ccache_cmake_args=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

ccache_stage_begin() {
  [ ${#ccache_cmake_args[@]} -gt 0 ] || return 0
  ccache_stats_log="${TMPDIR:-/tmp}/korvo-ccache-$1.$$.log"
  : >"$ccache_stats_log"
  export CCACHE_STATSLOG="$ccache_stats_log"
}

ccache_stage_rate() {
  [ -n "$ccache_stats_log" ] || return 0
  # The log has a "# <source>" line for each call, then its counters one a line. Calls that are
  # neither hit nor miss (links, a PCH ccache could not use) count as not cacheable.
  awk '/^# / { calls++ }
       /^direct_cache_hit$|^preprocessed_cache_hit$/ { hit++ }
       /^cache_miss$/ { miss++ }
       END { n = hit + miss
             if (calls == 0) exit
             printf "ccache: %d of %d compiles from the cache (%d %%), %d calls not cacheable\n",
                    hit, n, n ? 100 * hit / n : 0, calls - n }' \
    "$ccache_stats_log"
  rm -f "$ccache_stats_log"
  ccache_stats_log=""
  unset CCACHE_STATSLOG
}
