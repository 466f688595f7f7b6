# Plays a match with matchtool (ARGS, '|'-separated) writing its HTML report
# to REPORT, then runs the report checker (PYTHON CHECKER REPORT CHECK_ARGS).
# Fails unless both exit 0.
string(REPLACE "|" ";" arguments "${ARGS}")
string(REPLACE "|" ";" check_arguments "${CHECK_ARGS}")
file(REMOVE "${REPORT}")
execute_process(COMMAND ${TOOL} ${arguments} --html "${REPORT}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "matchtool exited with ${result}\n${output}${errors}")
endif()
execute_process(COMMAND ${PYTHON} ${CHECKER} "${REPORT}" ${check_arguments}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}${errors}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the report check exited with ${result}")
endif()
