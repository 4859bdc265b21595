# hardening-check (from devscripts) must say yes to PIE, stack protection, fortified calls,
# read-only relocations and immediate binding, for PROGRAM or for the program packaged in
# the .deb in DIR. What it says about stack clash protection and control flow integrity is
# shown but not judged: with Debian 12's start files it cannot see either.
#   cmake -DPROGRAM=path -P CheckHardening.cmake
#   cmake -DDIR=dir -DDPKG=dpkg -P CheckHardening.cmake
find_program(HARDENING_CHECK hardening-check)
if(NOT HARDENING_CHECK)
  message(STATUS "hardening-check is not installed: the check is skipped (apt-get install devscripts)")
  return()
endif()
if(DIR)
  file(GLOB deb ${DIR}/*.deb)
  set(root ${DIR}/unpacked)
  file(REMOVE_RECURSE ${root})
  execute_process(COMMAND ${DPKG} -x ${deb} ${root} COMMAND_ERROR_IS_FATAL ANY)
  set(PROGRAM ${root}/usr/bin/thymewise)
endif()
# It reads what readelf and objdump print, so they must speak English whatever the caller's locale.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${HARDENING_CHECK} ${PROGRAM}
  OUTPUT_VARIABLE report
  ERROR_VARIABLE report)
message(STATUS "${report}")
foreach(line IN ITEMS
    "Position Independent Executable"
    "Stack protected"
    "Fortify Source functions"
    "Read-only relocations"
    "Immediate binding")
  if(NOT report MATCHES "\n ${line}: yes")
    message(FATAL_ERROR "hardening-check ${PROGRAM} does not say yes to \"${line}\":\n${report}")
  endif()
endforeach()
