# The saved career, end to end, with careertool and the independent walker:
#
# 1. One process: a new career played for the days of RUN ('|'-separated
#    run options), saved as first.scc, the generator reseeded with 5, MORE
#    more days played (across the autosave of the 15th), saved as cont.scc.
# 2. Another process, another saves folder: first.scc loaded, saved again
#    as again.scc, reseeded with 5, the same MORE days, saved as cont.scc.
# 3. again.scc equals first.scc byte for byte (save, load, save); the two
#    cont.scc files are equal (the loaded career goes on exactly as the one
#    that saved it), and so are the two autosaves.
# 4. The walker (PYTHON WALKER) crosses the files' blocks and lands on the
#    extension, and its lines are saveinfo's (names apart); so for the world
#    saved as a series file at the end of the first run (block 2 besides).
# 5. A file cut inside a block is refused by both, naming the block.
#
# TOOL careertool, GAME the game folder, WORK a scratch folder, LOAD the
# load command's own options ('|'-separated, may be empty).
string(REPLACE "|" ";" run_args "${RUN}")
string(REPLACE "|" ";" load_args "${LOAD}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run_tool what)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} exited with ${result}:\n${output}${errors}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

function(same_file a b what)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${a}" "${b}" RESULT_VARIABLE different)
  if(different)
    file(SIZE "${a}" size_a)
    file(SIZE "${b}" size_b)
    message(FATAL_ERROR "${what}: ${a} (${size_a} bytes) and ${b} (${size_b} bytes) differ")
  endif()
  file(SIZE "${a}" size)
  message("${what}: the same ${size} bytes")
endfunction()

run_tool("the run" --game "${GAME}" --saves "${WORK}/a" run ${run_args} --save first.scc --reseed 5
         --more-days ${MORE} --save cont.scc --save-series world.series)
string(FIND "${output}" "saved: world.series" position)
if(position EQUAL -1)
  message(FATAL_ERROR "the run did not save cont.scc and world.series:\n${output}")
endif()
run_tool("the load" --game "${GAME}" --saves "${WORK}/b" load "${WORK}/a/first.scc" ${load_args} --save again.scc --reseed 5
         --more-days ${MORE} --save cont.scc)
string(FIND "${output}" "saved: cont.scc" position)
if(position EQUAL -1)
  message(FATAL_ERROR "the loaded run did not save cont.scc:\n${output}")
endif()

same_file("${WORK}/a/first.scc" "${WORK}/b/again.scc" "save, load, save")
same_file("${WORK}/a/cont.scc" "${WORK}/b/cont.scc" "saved and loaded careers, ${MORE} days on")
if(NOT EXISTS "${WORK}/a/Autosave.scc" OR NOT EXISTS "${WORK}/b/Autosave.scc")
  message(FATAL_ERROR "no autosave on the 15th in ${WORK}/a or ${WORK}/b")
endif()
same_file("${WORK}/a/Autosave.scc" "${WORK}/b/Autosave.scc" "the autosaves")

# The walker's lines and saveinfo's, the names after "#" left out.
function(block_lines text out)
  string(REGEX MATCHALL "(block [0-9]+ offset [0-9]+ bytes [0-9]+ entries [-0-9]+|extension at [0-9]+)" lines
               "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()
foreach(file first.scc cont.scc Autosave.scc world.series)
  execute_process(COMMAND ${PYTHON} ${WALKER} "${WORK}/a/${file}" RESULT_VARIABLE result OUTPUT_VARIABLE walked
                  ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the walker does not cross ${file}:\n${walked}${errors}")
  endif()
  run_tool("saveinfo ${file}" saveinfo "${WORK}/a/${file}")
  block_lines("${walked}" walker_lines)
  block_lines("${output}" saveinfo_lines)
  list(LENGTH walker_lines count)
  set(least 38)
  if(file MATCHES "series$")
    set(least 39)
  endif()
  if(count LESS least OR NOT walker_lines STREQUAL saveinfo_lines)
    message(FATAL_ERROR "the walker and saveinfo disagree on ${file}:\n${walked}\n---\n${output}")
  endif()
  message("walker and saveinfo agree on ${file}: ${count} lines")
endforeach()

# Cut in the middle of the players block: both refuse it and name block 10.
execute_process(COMMAND ${PYTHON} -c
                "import sys; d=open(sys.argv[1],'rb').read(); open(sys.argv[2],'wb').write(d[:len(d)//3])"
                "${WORK}/a/first.scc" "${WORK}/cut.scc")
execute_process(COMMAND ${PYTHON} ${WALKER} "${WORK}/cut.scc" RESULT_VARIABLE result OUTPUT_VARIABLE walked
                ERROR_VARIABLE walk_errors)
execute_process(COMMAND ${TOOL} saveinfo "${WORK}/cut.scc" RESULT_VARIABLE info_result OUTPUT_VARIABLE info
                ERROR_VARIABLE info_errors)
if(NOT result EQUAL 1 OR NOT info_result EQUAL 1)
  message(FATAL_ERROR "a cut file: walker exit ${result}, saveinfo exit ${info_result}:\n${walk_errors}\n${info}")
endif()
string(REGEX MATCH "block [0-9]+" walker_block "${walk_errors}")
string(REGEX MATCH "bad: block [0-9]+" info_block "${info}")
if(NOT walker_block OR NOT info_block STREQUAL "bad: ${walker_block}")
  message(FATAL_ERROR "a cut file: the walker names \"${walker_block}\", saveinfo \"${info_block}\":\n${walk_errors}\n${info}")
endif()
message("a cut file: both refuse it at ${walker_block}")
