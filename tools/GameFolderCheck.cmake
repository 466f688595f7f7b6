# The generated game folder as the test suite found it. Tests read the
# world from it; none may change it, or a test's result would depend on
# which tests ran before it.
#
# MODE record: every file under GAME (the executable apart, which the
# build replaces) with its SHA-256 goes to LIST.
# MODE compare: the same list taken again must equal LIST; every file
# changed, added or gone is named.
# A run of ctest beside another in the same build folder names a list of
# its own in the environment (KB_GAME_FOLDER_LIST).
if(DEFINED ENV{KB_GAME_FOLDER_LIST})
  set(LIST "$ENV{KB_GAME_FOLDER_LIST}")
endif()
cmake_policy(SET CMP0057 NEW) # if(... IN_LIST ...)
file(GLOB_RECURSE files RELATIVE "${GAME}" "${GAME}/*")
list(SORT files)
set(now "")
foreach(f IN LISTS files)
  if(f STREQUAL "kestrelbay")
    continue()
  endif()
  file(SHA256 "${GAME}/${f}" hash)
  list(APPEND now "${hash} ${f}")
endforeach()

if(MODE STREQUAL "record")
  list(JOIN now "\n" text)
  file(WRITE "${LIST}" "${text}\n")
  list(LENGTH now count)
  message("the game folder: ${count} files recorded")
  return()
endif()

if(NOT EXISTS "${LIST}")
  message(FATAL_ERROR "no record of the game folder at ${LIST}")
endif()
file(STRINGS "${LIST}" before)
set(faults "")
foreach(line IN LISTS before)
  string(REGEX REPLACE "^[0-9a-f]+ " "" name "${line}")
  list(FIND now "${line}" same)
  if(same EQUAL -1)
    if(EXISTS "${GAME}/${name}")
      list(APPEND faults "changed: ${name}")
    else()
      list(APPEND faults "gone: ${name}")
    endif()
  endif()
endforeach()
foreach(line IN LISTS now)
  list(FIND before "${line}" known)
  if(known EQUAL -1)
    string(REGEX REPLACE "^[0-9a-f]+ " "" name "${line}")
    if(NOT "changed: ${name}" IN_LIST faults)
      list(APPEND faults "added: ${name}")
    endif()
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "the tests changed the game folder ${GAME}:\n  ${text}")
endif()
list(LENGTH now count)
message("the game folder: ${count} files as they were")
