# Runs matchtool TOOL with ARGS ('|'-separated), then again with FLAG added,
# and fails unless both exit 0 and print the same bytes, and the flagged
# run's error output holds every text of ERROR_EXPECT ('|'-separated, may
# be empty). A batch of matches with no user side prints the same whether
# it is watched or decided at every ball.
include(${CMAKE_CURRENT_LIST_DIR}/../ExpectedTexts.cmake)
string(REPLACE "|" ";" arguments "${ARGS}")
get_filename_component(name "${TOOL}" NAME)
execute_process(COMMAND ${TOOL} ${arguments} RESULT_VARIABLE plain_result OUTPUT_VARIABLE plain
                ERROR_VARIABLE plain_errors)
if(NOT plain_result EQUAL 0)
  message(FATAL_ERROR "${name} exited with ${plain_result}\n${plain}${plain_errors}")
endif()
execute_process(COMMAND ${TOOL} ${arguments} ${FLAG} RESULT_VARIABLE flagged_result OUTPUT_VARIABLE flagged
                ERROR_VARIABLE flagged_errors)
message("${flagged_errors}")
if(NOT flagged_result EQUAL 0)
  message(FATAL_ERROR "${name} ${FLAG} exited with ${flagged_result}\n${flagged}${flagged_errors}")
endif()
string(LENGTH "${plain}" length)
message("one run: ${length} bytes")
if(NOT plain STREQUAL flagged)
  message(FATAL_ERROR "${FLAG} changes the output:\n${plain}\n--- ${FLAG}\n${flagged}")
endif()
if(NOT "${ERROR_EXPECT}" STREQUAL "")
  kb_require_texts("${flagged_errors}" "${ERROR_EXPECT}" "${name} ${FLAG} error output")
endif()
