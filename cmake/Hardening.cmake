# The hardening Debian builds its packages with (dpkg-buildflags, hardening=+all), and the
# two later toolchains add: every program here reads bytes straight from a terminal.
# The sanitizer and fuzz builds turn it off (THYMEWISE_HARDENING=OFF): they check more.
option(THYMEWISE_HARDENING "Build with stack protection, fortified calls, RELRO, bind-now and PIE" ON)

# Build paths leave the objects and their debug information, so that two checkouts in
# different folders build the same bytes. The build tree is mapped after the source tree:
# the compiler takes the last map that matches, and the build tree may lie inside it.
# (dpkg-buildflags gives the source tree's map already; it is not repeated.)
string(FIND " ${CMAKE_CXX_FLAGS} " " -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. " mapped)
if(mapped EQUAL -1)
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
endif()
add_compile_options(-ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
# A Windows program's header holds the time of its link unless the linker is told otherwise.
if(WIN32)
  add_link_options(LINKER:--no-insert-timestamp)
endif()

# Whether the program's calls are fortified (the tests' hardening check asks).
set(THYMEWISE_FORTIFIED OFF)
# The flags below are for ELF programs and glibc: mingw-w64's linker and runtime take none.
if(NOT THYMEWISE_HARDENING OR WIN32)
  return()
endif()

# The flags given (from the environment or the command line) win: of each kind of hardening,
# only what they say nothing about is added, so that a distribution's choice stands.
string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
set(given " ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}} ")
set(linked " ${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${config}} ")
string(REGEX REPLACE "[ \t\n]+" "  " given "${given}")
string(REGEX REPLACE "[ \t\n]+" "  " linked "${linked}")
# Adds the flags to every compile unless the given flags match the pattern.
function(thymewise_harden pattern)
  if(NOT given MATCHES " ${pattern}")
    add_compile_options(${ARGN})
  endif()
endfunction()

if(NOT given MATCHES " -f(no-)?(pie|PIE|pic|PIC) ")
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
thymewise_harden("-f(no-)?stack-protector" -fstack-protector-strong)
thymewise_harden("-f(no-)?stack-clash-protection" -fstack-clash-protection)
thymewise_harden("-f(no-)?cf-protection" -fcf-protection)
thymewise_harden("-W(no-)?format " -Wformat)
thymewise_harden("-W(no-)?(error=)?format-security" -Werror=format-security)
thymewise_harden("-W(no-)?date-time" -Wdate-time)

# Fortified calls need the optimizer: the last -O given decides (none is -O0).
string(REGEX MATCHALL " -O[^ ]*" levels "${given}")
list(POP_BACK levels level)
if(level AND NOT level STREQUAL " -O0")
  if(NOT given MATCHES " -[DU]_FORTIFY_SOURCE")
    # The level is set anew, whatever the compiler's own default.
    add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
    set(THYMEWISE_FORTIFIED ON)
  elseif(given MATCHES " -D_FORTIFY_SOURCE=[1-9]")
    set(THYMEWISE_FORTIFIED ON)
  endif()
endif()

if(NOT linked MATCHES "-z[ ,]*(no)?relro")
  add_link_options(LINKER:-z,relro)
endif()
if(NOT linked MATCHES "-z[ ,]*(now|lazy)")
  add_link_options(LINKER:-z,now)
endif()
