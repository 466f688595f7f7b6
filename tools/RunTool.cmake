# Runs the command-line tool TOOL with ARGS ('|'-separated) and fails unless it exits with
# EXIT (0 when not given) and its output holds every text of EXPECT
# ('|'-separated); with EXIT given, its error output counts too.
include(${CMAKE_CURRENT_LIST_DIR}/ExpectedTexts.cmake)
string(REPLACE "|" ";" arguments "${ARGS}")
if(NOT DEFINED EXIT)
  set(EXIT 0)
endif()
get_filename_component(name "${TOOL}" NAME)
execute_process(COMMAND ${TOOL} ${arguments} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}${errors}")
if(NOT result EQUAL EXIT)
  message(FATAL_ERROR "${name} exited with ${result}, not ${EXIT}")
endif()
if(NOT EXIT EQUAL 0)
  string(APPEND output "${errors}")
endif()
kb_require_texts("${output}" "${EXPECT}" "${name} output")
