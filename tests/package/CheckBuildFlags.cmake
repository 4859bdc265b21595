# Configures the project in BINARY with the compiler CXX and flags in the environment, as a
# distribution's build gives them, and reads back every compile and link it would run: each
# must carry the given flags, and the hardening must add only the kinds they leave out
# (here stack clash protection and immediate binding), never fight them (the fortify level,
# the stack protector).
#   cmake -DSOURCE=. -DBINARY=dir -DCXX=g++ -P CheckBuildFlags.cmake
set(cppflags "-DTHYMEWISE_FROM_CPPFLAGS -D_FORTIFY_SOURCE=3")
set(cxxflags "-O2 -DTHYMEWISE_FROM_CXXFLAGS -fstack-protector-all")
set(ldflags "-Wl,-O1 -Wl,-z,relro")
file(REMOVE_RECURSE ${BINARY})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env CPPFLAGS=${cppflags} CXXFLAGS=${cxxflags} LDFLAGS=${ldflags}
          ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=None
          -DCMAKE_CXX_COMPILER=${CXX} -DTHYMEWISE_TESTS=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the configure failed:\n${output}")
endif()

# Fails unless `line` holds every flag of `wanted` once and none of `unwanted`.
function(expect what line wanted unwanted)
  foreach(flag IN LISTS wanted)
    string(REGEX MATCHALL " ${flag}( |$)" found " ${line}")
    list(LENGTH found count)
    if(NOT count EQUAL 1)
      message(FATAL_ERROR "${what} has ${flag} ${count} times, not once:\n${line}")
    endif()
  endforeach()
  foreach(flag IN LISTS unwanted)
    if(" ${line} " MATCHES " ${flag} ")
      message(FATAL_ERROR "${what} has ${flag}, against the flags given:\n${line}")
    endif()
  endforeach()
endfunction()

file(READ ${BINARY}/compile_commands.json commands)
string(JSON count LENGTH "${commands}")
if(count LESS 10)
  message(FATAL_ERROR "only ${count} compiles in ${BINARY}/compile_commands.json")
endif()
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON command GET "${commands}" ${i} command)
  string(JSON file GET "${commands}" ${i} file)
  expect("the compile of ${file}" "${command}"
    "-DTHYMEWISE_FROM_CPPFLAGS;-DTHYMEWISE_FROM_CXXFLAGS;-D_FORTIFY_SOURCE=3;-fstack-protector-all;-fstack-clash-protection"
    "-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2;-fstack-protector-strong")
endforeach()

file(GLOB_RECURSE links ${BINARY}/*/link.txt)
list(FILTER links EXCLUDE REGEX "/CMakeFiles/CMakeTmp/|/CMakeFiles/[0-9.]+/")
set(programs 0)
foreach(link IN LISTS links)
  file(READ ${link} line)
  string(STRIP "${line}" line)
  # Static libraries are archived, not linked.
  if(line MATCHES "^[^ ]*(ar|ar-[0-9]+) ")
    continue()
  endif()
  math(EXPR programs "${programs} + 1")
  # clang's driver is given linker flags as -Xlinker pairs, gcc's as -Wl,: read both alike.
  string(REGEX REPLACE "-Xlinker ([^ ]+)" "-Wl,\\1" line "${line}")
  string(REGEX REPLACE "-Wl,-z -Wl,([^ ]+)" "-Wl,-z,\\1" line "${line}")
  expect("the link in ${link}" "${line}" "-Wl,-O1;-Wl,-z,relro;-Wl,-z,now" "")
endforeach()
if(programs EQUAL 0)
  message(FATAL_ERROR "no program's link found under ${BINARY}")
endif()
message(STATUS "${count} compiles and ${programs} links carry the flags given")
