# A series saved part way in one process and continued from its file in
# another: a run of SAVE ('|'-separated series options) saves it as FILE,
# then a run of "series --load FILE" and LOAD plays the rest from the file.
# The load must read back the status the saving run ended on (its "final
# status:" line), so that the tally is checked whatever the seed made of
# the matches played before the save. Both runs must exit 0, and the load's
# output must hold every text of EXPECT ('|'-separated).
#
# TOOL careertool, GAME the game folder, FILE the series file (replaced);
# SAVES, if given, the saves folder both runs use (FILE may lie in it).
include(${CMAKE_CURRENT_LIST_DIR}/../ExpectedTexts.cmake)
string(REPLACE "|" ";" save_args "${SAVE}")
set(saves_args "")
if(DEFINED SAVES)
  file(REMOVE_RECURSE "${SAVES}")
  file(MAKE_DIRECTORY "${SAVES}")
  set(saves_args --saves ${SAVES})
endif()
string(REPLACE "|" ";" load_args "${LOAD}")
get_filename_component(folder "${FILE}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
file(REMOVE "${FILE}")

execute_process(COMMAND ${TOOL} --game ${GAME} ${saves_args} series ${save_args} --save ${FILE}
                RESULT_VARIABLE result OUTPUT_VARIABLE saved ERROR_VARIABLE errors)
message("${saved}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the run to save exited with ${result}:\n${errors}")
endif()
string(REGEX MATCH "\nfinal status: [^\n]*" status "${saved}")
if(status STREQUAL "")
  message(FATAL_ERROR "the run to save printed no final status")
endif()
string(REPLACE "\nfinal status: " "" status "${status}")

execute_process(COMMAND ${TOOL} --game ${GAME} ${saves_args} series --load ${FILE} ${load_args}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the load exited with ${result}:\n${errors}")
endif()
string(FIND "${output}" ", status: ${status}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the load did not read back the saved status \"${status}\"")
endif()
kb_require_texts("${output}" "${EXPECT}" "the load's output")
