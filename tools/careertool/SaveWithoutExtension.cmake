# A real saved career cut after block 38, with careertool and the
# independent walker: the blocks' layout alone, as another copy of the game
# writes it.
#
# 1. saveinfo FILE names where the extension begins; the file is cut there.
# 2. saveinfo on the cut file: good, no extension, the same block lines as
#    the whole file's; the walker (PYTHON WALKER) crosses it with the same
#    lines and says it ends after block 38.
# 3. The cut file loaded (with the user away) plays five days with its
#    checks clean, and the load's log line says what was set.
#
# TOOL careertool, GAME the game folder, FILE the saved career, WORK a
# scratch folder.
include(${CMAKE_CURRENT_LIST_DIR}/../ExpectedTexts.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run what expected_exit)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL expected_exit)
    message(FATAL_ERROR "${what} exited with ${result}, not ${expected_exit}:\n${output}${errors}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

function(block_lines text out)
  string(REGEX MATCHALL "block [0-9]+ offset [0-9]+ bytes [0-9]+ entries [-0-9]+" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

run("saveinfo of the whole file" 0 ${TOOL} saveinfo "${FILE}")
block_lines("${output}" whole_lines)
string(REGEX MATCH "extension at ([0-9]+)" found "${output}")
if(NOT found)
  message(FATAL_ERROR "saveinfo names no extension:\n${output}")
endif()
set(cut_at ${CMAKE_MATCH_1})
set(cut "${WORK}/cut.scc")
execute_process(COMMAND ${PYTHON} -c
                "import sys; d=open(sys.argv[1],'rb').read(); open(sys.argv[2],'wb').write(d[:int(sys.argv[3])])"
                "${FILE}" "${cut}" ${cut_at} RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT EXISTS "${cut}")
  message(FATAL_ERROR "the file could not be cut at ${cut_at}")
endif()

run("saveinfo of the cut file" 0 ${TOOL} saveinfo "${cut}")
kb_require_texts("${output}" "extension: none, the file ends after block 38|\ngood\n" "saveinfo of the cut file"
                 ":\n${output}")
block_lines("${output}" cut_lines)
list(LENGTH cut_lines count)
if(count LESS 37 OR NOT cut_lines STREQUAL whole_lines)
  message(FATAL_ERROR "the cut file's blocks are not the whole file's:\n${output}")
endif()
run("the walker" 0 ${PYTHON} ${WALKER} "${cut}")
kb_require_texts("${output}" "no extension: the file ends after block 38" "the walker" ":\n${output}")
block_lines("${output}" walker_lines)
if(NOT walker_lines STREQUAL cut_lines)
  message(FATAL_ERROR "the walker and saveinfo disagree on the cut file:\n${output}")
endif()
message("saveinfo and the walker read the cut file alike: ${count} blocks, no extension")

run("the load" 0 ${TOOL} --game "${GAME}" --saves "${WORK}/saves" load "${cut}" --away --more-days 5)
kb_require_texts("${output}"
                 "loaded: ${cut}|log: the saved game ends after block 38|\
climates' weather figures from the start-up tables|days: 5,|checks clean"
                 "the load" ":\n${output}")
message("${output}")
