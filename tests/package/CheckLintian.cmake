# Debian's own checks of the packages CHANGES lists (the source and the binaries), pedantic
# and informational ones too: not one tag may be reported beyond the overrides.
#   cmake -DCHANGES=thymewise_..._amd64.changes -P CheckLintian.cmake
find_program(LINTIAN lintian)
if(NOT LINTIAN)
  message(STATUS "lintian is not installed: the package check is skipped (apt-get install lintian)")
  return()
endif()
# Lintian warns on standard error when run as root; the tags come on standard output.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${LINTIAN} --pedantic -I ${CHANGES}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE tags
  ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT tags STREQUAL "")
  message(FATAL_ERROR "lintian --pedantic -I ${CHANGES}\nexited with ${status} and said:\n${tags}${warnings}")
endif()
message(STATUS "lintian --pedantic -I reports nothing on ${CHANGES}")
