# Cross-building the Windows console program with Debian's mingw-w64 (the posix thread model):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(THYMEWISE_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${THYMEWISE_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${THYMEWISE_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${THYMEWISE_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${THYMEWISE_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program linked whole: the C++ runtime, libgcc and winpthread inside the .exe, so that
# it needs no DLLs beyond Windows' own.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test programs run through wine.
find_program(THYMEWISE_WINE wine)
if(THYMEWISE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${THYMEWISE_WINE})
endif()
