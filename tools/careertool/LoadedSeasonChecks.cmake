# A career of RUN ('|'-separated run options) saved as saved.scc in WORK,
# then loaded in another process and played on with LOAD (the load
# command's options, '|'-separated). Both must exit 0 and the load's output
# must hold every text of EXPECT ('|'-separated).
#
# TOOL careertool, GAME the game folder, WORK a scratch folder.
include(${CMAKE_CURRENT_LIST_DIR}/../ExpectedTexts.cmake)
string(REPLACE "|" ";" run_args "${RUN}")
string(REPLACE "|" ";" load_args "${LOAD}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(COMMAND ${TOOL} --game ${GAME} --saves ${WORK} run ${run_args} --save ${WORK}/saved.scc
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the run to save exited with ${result}:\n${output}${errors}")
endif()
execute_process(COMMAND ${TOOL} --game ${GAME} --saves ${WORK} load ${WORK}/saved.scc ${load_args}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the load exited with ${result}:\n${errors}")
endif()
kb_require_texts("${output}" "${EXPECT}" "the load's output")
