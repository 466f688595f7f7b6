# renewals --load on a saved career: a career of RUN ('|'-separated run
# options) saved as later.scc in WORK, then every club's renewals on the day
# it was saved. Each line of EXPECT ('|'-separated) must be in the output,
# and the tool must exit 0 (every club can renew its ending contracts).
#
# TOOL careertool, GAME the game folder, WORK a scratch folder.
string(REPLACE "|" ";" run_args "${RUN}")
string(REPLACE "|" ";" expected "${EXPECT}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(COMMAND ${TOOL} --game ${GAME} --saves ${WORK} save later.scc ${run_args}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the run to save exited with ${result}:\n${output}${errors}")
endif()
execute_process(COMMAND ${TOOL} --game ${GAME} --saves ${WORK} renewals --load ${WORK}/later.scc
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "renewals --load exited with ${result}:\n${errors}")
endif()
foreach(line IN LISTS expected)
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "renewals --load printed no \"${line}\"")
  endif()
endforeach()
