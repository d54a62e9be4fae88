# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, the variant on
# POSIX threads (winpthreads): std::thread and std::jthread need it, the
# win32-threads variant has neither.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PELMO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PELMO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PELMO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${PELMO_MINGW_TRIPLET}-windres)
set(CMAKE_ASM_COMPILER ${PELMO_MINGW_TRIPLET}-gcc-posix)

# Libraries and headers come from the MinGW sysroot and from the prefix the
# Windows dependencies are installed into (PELMO_WINDOWS_PREFIX), never from the
# build machine; its programs still run from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${PELMO_MINGW_TRIPLET})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PELMO_WINDOWS_PREFIX)
if(PELMO_WINDOWS_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${PELMO_WINDOWS_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

