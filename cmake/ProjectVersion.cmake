# The one version of the program, its packages and its tarball. CMakeLists.txt reads it from
# here; a script runs `cmake -P cmake/ProjectVersion.cmake`, which prints it. The newest entry
# of debian/changelog must name the same (the configure checks).
set(THYMEWISE_VERSION 0.2.0)

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${THYMEWISE_VERSION})
endif()
