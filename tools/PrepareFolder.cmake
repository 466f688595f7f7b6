# Makes the folder WORK afresh for a test (whatever an earlier run left
# there removed), with the folders of FOLDERS and the files of FILES in it,
# both '|'-separated and relative to WORK, FILES as NAME=TEXT (the file
# NAME holding TEXT). Run by a test of its own that the tests using the
# folder require, so that the test run makes what they need, never the
# configuration.
string(REPLACE "|" ";" folders "${FOLDERS}")
string(REPLACE "|" ";" files "${FILES}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
foreach(folder IN LISTS folders)
  file(MAKE_DIRECTORY "${WORK}/${folder}")
endforeach()
foreach(entry IN LISTS files)
  string(FIND "${entry}" "=" equals)
  if(equals LESS 1)
    message(FATAL_ERROR "\"${entry}\" is not NAME=TEXT")
  endif()
  string(SUBSTRING "${entry}" 0 ${equals} name)
  math(EXPR start "${equals} + 1")
  string(SUBSTRING "${entry}" ${start} -1 text)
  file(WRITE "${WORK}/${name}" "${text}")
endforeach()
