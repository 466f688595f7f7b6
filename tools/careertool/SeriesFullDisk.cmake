# A series file written or copied onto a full disk: the temporary file the
# tool writes first leads to /dev/full, which takes nothing.
# 1. "series ... --save FILE" over an older FILE: the run fails naming the
#    full disk, and FILE holds the old bytes.
# 2. "series --load SOURCE" into a saves folder without room: the load is
#    refused naming the full disk, and no copy, whole or partial, is left
#    in the saves folder.
#
# TOOL careertool, GAME the game folder, DIR a folder of the test's own
# (replaced), SAVE the series options of the run to save ('|'-separated).
string(REPLACE "|" ";" save_args "${SAVE}")
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}/saves" "${DIR}/full-saves" "${DIR}/source")

function(expect_failure result errors what)
  if(result EQUAL 0)
    message(FATAL_ERROR "${what}: exited 0 on a full disk")
  endif()
  string(FIND "${errors}" "No space left on device" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: the full disk is not named:\n${errors}")
  endif()
endfunction()

set(old "${DIR}/kept.series")
file(WRITE "${old}" "the old series file")
file(CREATE_LINK /dev/full "${old}.tmp" SYMBOLIC)
execute_process(COMMAND ${TOOL} --game ${GAME} --saves ${DIR}/saves series ${save_args} --save ${old}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}${errors}")
expect_failure("${result}" "${errors}" "--save")
file(READ "${old}" kept)
if(NOT kept STREQUAL "the old series file")
  message(FATAL_ERROR "--save on a full disk changed the old file: \"${kept}\"")
endif()

file(WRITE "${DIR}/source/part.series" "a series file to copy in")
file(CREATE_LINK /dev/full "${DIR}/full-saves/part.series.tmp" SYMBOLIC)
execute_process(COMMAND ${TOOL} --game ${GAME} --saves ${DIR}/full-saves series --load ${DIR}/source/part.series
                        --seed 1
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}${errors}")
expect_failure("${result}" "${errors}" "--load")
if(EXISTS "${DIR}/full-saves/part.series")
  message(FATAL_ERROR "--load into a full saves folder left a copy there")
endif()
