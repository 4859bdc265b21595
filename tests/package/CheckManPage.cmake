# Formats the manual page as groff and man would, and fails on any warning.
#   cmake -DGROFF=... -DMAN=... -DPAGE=build/thymewise.1 -P CheckManPage.cmake
foreach(check IN ITEMS
    "${GROFF};-ww;-man;-Tutf8;-z;${PAGE}"
    "${MAN};--warnings;-l;${PAGE}")
  # A fixed locale that always exists, so that only the page can be warned about.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80 ${check}
    RESULT_VARIABLE status
    OUTPUT_QUIET
    ERROR_VARIABLE warnings)
  list(JOIN check " " shown)
  if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "${shown}\nexited with ${status} and said:\n${warnings}")
  endif()
  message(STATUS "no warnings from: ${shown}")
endforeach()
