# Prints the program's one version, the one project() in CMakeLists.txt gives, for the scripts
# that need it: `cmake -P cmake/ProjectVersion.cmake`. The newest entry of debian/changelog
# must name the same (the configure checks).
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../CMakeLists.txt line REGEX "^project\\(thymewise VERSION ")
string(REGEX MATCH "VERSION ([0-9.]+)" found "${line}")
if(NOT found)
  message(FATAL_ERROR "CMakeLists.txt has no project(thymewise VERSION ...) line")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${CMAKE_MATCH_1})
