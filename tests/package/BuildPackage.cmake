# Builds the .deb afresh into OUT, as `make package` does, for the checks that read it.
#   cmake -DCPACK=... -DCONFIG=.../CPackConfig.cmake -DOUT=dir -P BuildPackage.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(
  COMMAND ${CPACK} -G DEB --config ${CONFIG} -B ${OUT}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
file(GLOB debs ${OUT}/*.deb)
list(LENGTH debs count)
if(NOT status EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack exited with ${status} and made ${count} packages:\n${output}")
endif()
message(STATUS "built ${debs}")
