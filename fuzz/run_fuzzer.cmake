# One fixed-length fuzz run with a fixed seed: a fresh work corpus, the seeds read-only, a
# bounded number of iterations and a time limit per input, so a hang fails the run instead of
# stalling it.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK} ${ARTIFACTS})
execute_process(
  COMMAND ${FUZZER} -seed=${SEED} -runs=${RUNS} -max_len=${MAX_LEN} -timeout=10 -print_final_stats=1
          -artifact_prefix=${ARTIFACTS} ${WORK} ${SEEDS}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${rc}); the input that failed is in ${ARTIFACTS}")
endif()
