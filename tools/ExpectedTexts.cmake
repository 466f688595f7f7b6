# kb_require_texts(OUTPUT TEXTS WHAT): fails unless OUTPUT holds every text
# of TEXTS, '|'-separated, each taken exactly as written: a ';' is a
# character of its text (a CMake list would split there). An empty text
# would match any output: an empty TEXTS, or a leading, trailing or doubled
# '|', fails. WHAT names the output in the message, and a fourth argument,
# when given, is added after it (the output itself where nothing else shows
# it).
function(kb_require_texts output texts what)
  set(rest "${texts}")
  set(more 1)
  while(more)
    string(FIND "${rest}" "|" bar)
    if(bar EQUAL -1)
      set(text "${rest}")
      set(more 0)
    else()
      string(SUBSTRING "${rest}" 0 ${bar} text)
      math(EXPR next "${bar} + 1")
      string(SUBSTRING "${rest}" ${next} -1 rest)
    endif()
    if(text STREQUAL "")
      message(FATAL_ERROR "an empty expected text in \"${texts}\": it would match any output")
    endif()
    string(FIND "${output}" "${text}" position)
    if(position EQUAL -1)
      message(FATAL_ERROR "${what} lacks \"${text}\"${ARGV3}")
    endif()
  endwhile()
endfunction()
