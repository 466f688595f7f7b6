# The expected texts' rule (ExpectedTexts.cmake) on a table of cases, each
# run in a child CMake so that a failure there stops only the child: a ';'
# is a character of its text, never a place to split it; '|' alone
# separates; an empty text fails; the failure names the whole text.
# SEMICOLON_TEXT comes through CTest's command line and must arrive whole.
#
# With CASE_TEXTS defined the script is that child: it checks CASE_OUTPUT.
if(DEFINED CASE_TEXTS)
  include(${CMAKE_CURRENT_LIST_DIR}/ExpectedTexts.cmake)
  kb_require_texts("${CASE_OUTPUT}" "${CASE_TEXTS}" "the case's output")
  return()
endif()

set(through_ctest "made 78; played 78")
if(NOT SEMICOLON_TEXT STREQUAL through_ctest)
  message(FATAL_ERROR "the test's text came through CTest as \"${SEMICOLON_TEXT}\", not \"${through_ctest}\"")
endif()

set(failures 0)
# WANTED: "pass", or a text the failure's message holds.
function(check what output texts wanted)
  execute_process(COMMAND ${CMAKE_COMMAND} "-DCASE_OUTPUT=${output}" "-DCASE_TEXTS=${texts}"
                  -P ${CMAKE_CURRENT_LIST_FILE}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(got "passed")
  if(NOT result EQUAL 0)
    set(got "failed: ${out}${err}")
  endif()
  if(wanted STREQUAL "pass")
    set(ok 0)
    if(result EQUAL 0)
      set(ok 1)
    endif()
  else()
    string(FIND "${got}" "${wanted}" at)
    set(ok 0)
    if(NOT result EQUAL 0 AND NOT at EQUAL -1)
      set(ok 1)
    endif()
  endif()
  if(ok)
    message("ok: ${what}")
  else()
    message("WRONG: ${what}: wanted ${wanted}, ${got}")
    math(EXPR count "${failures} + 1")
    set(failures ${count} PARENT_SCOPE)
  endif()
endfunction()

check("a text with a ';' found whole" "fixtures: made 78; played 78\n" "${SEMICOLON_TEXT}" pass)
check("a text with a ';' whose halves stand apart" "made 78, played 78" "${SEMICOLON_TEXT}"
      "the case's output lacks \"made 78; played 78\"")
check("a text ending in ';' found whole" "by status: 2: 78;\n" "by status: 2: 78;" pass)
check("a text ending in ';' without it" "by status: 2: 78\n" "by status: 2: 78;" "lacks \"by status: 2: 78;\"")
check("a ';' and a '|' together" "a;b then c" "a;b|c" pass)
check("'|' separates texts, each found" "alpha beta" "alpha|beta" pass)
check("'|' separates texts, one missing" "alpha beta" "alpha|gamma" "lacks \"gamma\"")
check("no text at all" "anything" "" "an empty expected text")
check("a leading '|'" "anything" "|anything" "an empty expected text")
check("a trailing '|'" "anything" "anything|" "an empty expected text")
check("a doubled '|'" "anything" "any||thing" "an empty expected text")
check("an empty text beside a ';'" "a;b" "a;b|" "an empty expected text")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} cases of the expected texts' rule went wrong")
endif()
