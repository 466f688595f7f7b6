# renewals --load on a saved career: a career of RUN ('|'-separated run
# options) saved as later.scc in WORK, then every club's renewals on the day
# it was saved. Each line of EXPECT ('|'-separated) must be in the output,
# and the tool must exit 0 (every club can renew its ending contracts).
#
# TOOL careertool, GAME the game folder, WORK a scratch folder.
include(${CMAKE_CURRENT_LIST_DIR}/../ExpectedTexts.cmake)
string(REPLACE "|" ";" run_args "${RUN}")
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
kb_require_texts("${output}" "${EXPECT}" "the output of renewals --load")
