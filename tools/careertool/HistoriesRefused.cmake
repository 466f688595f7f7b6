# A change of season that cannot update the player histories fails the
# run's checks. A career saved a few days before the change of season in
# one saves folder is loaded into another whose new history index cannot be
# written (a folder stands where the index is written before it replaces
# the old one; the load itself writes its history files by other names),
# and played on across the change.
#
# TOOL careertool, GAME the game folder, WORK a folder made afresh, EXPECT
# texts the load's output must hold ('|'-separated); the load must exit 1.
include(${CMAKE_CURRENT_LIST_DIR}/../ExpectedTexts.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/first" "${WORK}/blocked/playerhistories_index.hist.tmp/in-the-way")

execute_process(COMMAND ${TOOL} --game ${GAME} --saves ${WORK}/first save ${WORK}/late.scc --days 180 --seed 1
                RESULT_VARIABLE result OUTPUT_VARIABLE saved ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the run to save exited with ${result}:\n${saved}${errors}")
endif()

execute_process(COMMAND ${TOOL} --game ${GAME} --saves ${WORK}/blocked load ${WORK}/late.scc --more-days 5
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}${errors}")
if(NOT result EQUAL 1)
  message(FATAL_ERROR "the load exited with ${result}, not 1")
endif()
kb_require_texts("${output}" "${EXPECT}" "the load's output")
