# Runs the command-line tool TOOL three times: twice with "--seed SEED" and
# once with "--seed OTHER_SEED", each after ARGS and before EXTRA (both
# '|'-separated; EXTRA may be empty). Fails unless every run exits 0, the
# two runs with the same seed print the same bytes, the run with the other
# seed prints different ones, and the output holds every text of EXPECT
# ('|'-separated). Error output is not compared (timings go
# there).
include(${CMAKE_CURRENT_LIST_DIR}/ExpectedTexts.cmake)
string(REPLACE "|" ";" arguments "${ARGS}")
string(REPLACE "|" ";" extra "${EXTRA}")
get_filename_component(name "${TOOL}" NAME)
foreach(run first second other)
  if(run STREQUAL "other")
    set(seed ${OTHER_SEED})
  else()
    set(seed ${SEED})
  endif()
  execute_process(COMMAND ${TOOL} ${arguments} --seed ${seed} ${extra}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output_${run} ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${name} with seed ${seed} exited with ${result}\n${output_${run}}${errors}")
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
kb_require_texts("${output_first}" "${EXPECT}" "${name} output" ":\n${output_first}")
