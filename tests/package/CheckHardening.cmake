# hardening-check (from devscripts) must say yes to PIE, stack protection, fortified calls
# (unless FORTIFIED is OFF: a build without the optimizer has none), read-only relocations and
# immediate binding, for PROGRAM or for the program packaged in DEB. What it says about stack
# clash protection and control flow integrity is shown but not judged: with Debian 12's start
# files it cannot see either.
#   cmake -DPROGRAM=path [-DFORTIFIED=OFF] -P CheckHardening.cmake
#   cmake -DDEB=thymewise_..._amd64.deb -P CheckHardening.cmake
find_program(HARDENING_CHECK hardening-check)
if(NOT HARDENING_CHECK)
  message(STATUS "hardening-check is not installed: the check is skipped "
    "(as root: apt-get install --no-install-recommends devscripts)")
  return()
endif()
if(DEB)
  get_filename_component(root ${DEB}.unpacked ABSOLUTE)
  file(REMOVE_RECURSE ${root})
  execute_process(COMMAND dpkg-deb -x ${DEB} ${root} COMMAND_ERROR_IS_FATAL ANY)
  set(PROGRAM ${root}/usr/bin/thymewise)
endif()
set(lines "Position Independent Executable" "Stack protected" "Fortify Source functions"
  "Read-only relocations" "Immediate binding")
if(DEFINED FORTIFIED AND NOT FORTIFIED)
  list(REMOVE_ITEM lines "Fortify Source functions")
endif()
# It reads what readelf and objdump print, so they must speak English whatever the caller's locale.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${HARDENING_CHECK} ${PROGRAM}
  OUTPUT_VARIABLE report
  ERROR_VARIABLE report)
message(STATUS "${report}")
foreach(line IN LISTS lines)
  if(NOT report MATCHES "\n ${line}: yes")
    message(FATAL_ERROR "hardening-check ${PROGRAM} does not say yes to \"${line}\":\n${report}")
  endif()
endforeach()
