# Runs `worldtool summary` on a copy of the game folder's database set in
# WORK (made afresh), after one change to the copy, and checks the result.
#   TOOL    the worldtool executable
#   GAME    the game folder whose "db" folder is copied
#   WORK    the folder to copy it into
#   DAMAGE  "none"; "cut:<file>" (the file cut to two bytes);
#           "pipe:<file>" (a named pipe in the file's place)
#   EXIT    the exit code wanted
#   EXPECT  texts the output must hold ('|'-separated)
#   ABSENT  a text the output must not hold (optional)
include(${CMAKE_CURRENT_LIST_DIR}/../ExpectedTexts.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${GAME}/db" DESTINATION "${WORK}")

string(REPLACE ":" ";" damage "${DAMAGE}")
list(GET damage 0 kind)
if(NOT kind STREQUAL "none")
  list(GET damage 1 target)
  set(target "${WORK}/db/aus/${target}")
  if(NOT EXISTS "${target}")
    message(FATAL_ERROR "the set has no ${target} to damage")
  endif()
  if(kind STREQUAL "cut")
    file(WRITE "${target}" "ab")
  elseif(kind STREQUAL "pipe")
    file(REMOVE "${target}")
    execute_process(COMMAND mkfifo "${target}" RESULT_VARIABLE made)
    if(NOT made EQUAL 0)
      message(FATAL_ERROR "could not make a named pipe at ${target}")
    endif()
  else()
    message(FATAL_ERROR "unknown damage ${DAMAGE}")
  endif()
endif()

execute_process(COMMAND "${TOOL}" --game "${WORK}" summary RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE errors)
message("${output}${errors}")
file(REMOVE_RECURSE "${WORK}")
if(NOT result EQUAL EXIT)
  message(FATAL_ERROR "worldtool summary exited with ${result}, not ${EXIT}")
endif()
kb_require_texts("${output}" "${EXPECT}" "worldtool summary output")
if(DEFINED ABSENT AND NOT ABSENT STREQUAL "")
  string(FIND "${output}" "${ABSENT}" position)
  if(NOT position EQUAL -1)
    message(FATAL_ERROR "worldtool summary output holds \"${ABSENT}\"")
  endif()
endif()
