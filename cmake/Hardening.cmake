# The hardening Debian builds its packages with (dpkg-buildflags, hardening=+all), and the
# two later toolchains add: every program here reads bytes straight from a terminal.
# The sanitizer and fuzz builds turn it off (THYMEWISE_HARDENING=OFF): they check more.
option(THYMEWISE_HARDENING "Build with stack protection, fortified calls, RELRO, bind-now and PIE" ON)

# Build paths leave the objects and their debug information, so that two checkouts in
# different folders build the same bytes. The build tree is mapped after the source tree:
# the compiler takes the last map that matches, and the build tree may lie inside it.
add_compile_options(
  -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
  -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)

# The flags below are for ELF programs and glibc: mingw-w64's linker and runtime take none.
if(NOT THYMEWISE_HARDENING OR WIN32)
  return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(
  -fstack-protector-strong
  -fstack-clash-protection
  -fcf-protection
  -Wformat
  -Werror=format-security)
# Fortified calls need the optimizer, so a Debug build goes without. The level is set anew,
# whatever the compiler's own default.
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>" -Wdate-time)
add_link_options(LINKER:-z,relro LINKER:-z,now)
