# Runs matchtool batch three times without timings: twice with SEED and once
# with OTHER_SEED (ARGS, '|'-separated, come before --seed). Fails unless
# every run exits 0, the two runs with the same seed print the same bytes and
# the run with the other seed prints different ones.
string(REPLACE "|" ";" arguments "${ARGS}")
foreach(run first second other)
  if(run STREQUAL "other")
    set(seed ${OTHER_SEED})
  else()
    set(seed ${SEED})
  endif()
  execute_process(COMMAND ${TOOL} ${arguments} --seed ${seed} --json --no-timing
                  RESULT_VARIABLE result OUTPUT_VARIABLE output_${run} ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "matchtool batch with seed ${seed} exited with ${result}\n${output_${run}}${errors}")
  endif()
endforeach()
string(LENGTH "${output_first}" length)
message("one run: ${length} bytes")
if(NOT output_first STREQUAL output_second)
  message(FATAL_ERROR "two runs with seed ${SEED} differ:\n${output_first}\n---\n${output_second}")
endif()
if(output_first STREQUAL output_other)
  message(FATAL_ERROR "seeds ${SEED} and ${OTHER_SEED} give the same output:\n${output_first}")
endif()
string(FIND "${output_first}" "\"summary\"" position)
if(position EQUAL -1)
  message(FATAL_ERROR "the batch output has no summary:\n${output_first}")
endif()
