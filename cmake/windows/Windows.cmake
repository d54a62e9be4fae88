# The Windows build (cross-compiled with cmake/windows/mingw-w64-x86_64.cmake):
# SDL2, SDL2_ttf and FreeType as static libraries from PELMO_WINDOWS_PREFIX,
# where cmake/windows/dependencies.sh installs them, and one pelmo.exe that
# needs no DLL beside the system's.
set(PELMO_PLATFORM Windows)

find_package(Threads REQUIRED)  # HarfBuzz, inside SDL2_ttf, names it
find_package(SDL2 2.26 CONFIG REQUIRED)
find_package(SDL2_ttf 2.20 CONFIG REQUIRED)
target_link_libraries(pelmo_media INTERFACE SDL2_ttf::SDL2_ttf-static SDL2::SDL2-static)

# The media layer's entry wrapper: its main() hands the command line to the
# program's main (renamed SDL_main by SDL.h) as UTF-8 strings. A console
# program, as on every system (-mconsole, the compiler's default).
set(PELMO_ENTRY_LIBRARIES SDL2::SDL2main)

# The compiler's own runtime (libgcc, libstdc++, winpthreads) linked in too,
# and no time stamp in the PE header, so that two builds of one commit give
# the same bytes.
add_link_options(-static -Wl,--no-insert-timestamp)

# The zip holds pelmo.exe at its top, beside the README.
set(CMAKE_INSTALL_BINDIR .)

# The version of `pelmo --version`, for the executable's version resource.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/app/CommandLine.h versionLine
     REGEX "versionText = \"[^\"]+\"")
string(REGEX REPLACE ".*versionText = \"([^\"]+)\".*" "\\1" PELMO_VERSION_TEXT "${versionLine}")
if(NOT PELMO_VERSION_TEXT)
  message(FATAL_ERROR "no versionText in src/app/CommandLine.h")
endif()
# "1.2.3-4-gabcdef" (four commits after 1.2.3) is 1,2,3,4 for Windows.
if(NOT PELMO_VERSION_TEXT MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)(-([0-9]+))?")
  message(FATAL_ERROR "versionText ${PELMO_VERSION_TEXT} starts with no x.y.z")
endif()
set(commits ${CMAKE_MATCH_5})
if(NOT commits)
  set(commits 0)
endif()
set(PELMO_VERSION_NUMBERS "${CMAKE_MATCH_1},${CMAKE_MATCH_2},${CMAKE_MATCH_3},${commits}")

# The icon Explorer shows, built from the committed PNG icons (an .ico may
# hold PNG images), and the resource script with it, the version
# information and the manifest.
set(PELMO_ICON_SIZES 256 128 64 48)
set(icons)
foreach(size IN LISTS PELMO_ICON_SIZES)
  list(APPEND icons ${PROJECT_SOURCE_DIR}/assets/icons/pelmo-${size}.png)
endforeach()
set(PELMO_ICO ${PROJECT_BINARY_DIR}/windows/pelmo.ico)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/windows)
execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/windows/make-ico.sh ${PELMO_ICO} ${icons}
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot write ${PELMO_ICO}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${icons} ${PROJECT_SOURCE_DIR}/cmake/windows/make-ico.sh)
set(PELMO_MANIFEST ${PROJECT_SOURCE_DIR}/packaging/windows/pelmo.manifest)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/pelmo.rc.in
               ${PROJECT_BINARY_DIR}/windows/pelmo.rc @ONLY)
set_source_files_properties(${PROJECT_BINARY_DIR}/windows/pelmo.rc PROPERTIES
  OBJECT_DEPENDS "${PELMO_ICO};${PELMO_MANIFEST}")
set(PELMO_EXECUTABLE_SOURCES ${PROJECT_BINARY_DIR}/windows/pelmo.rc)

# Windows programs run on the build machine through Wine, in a prefix of
# this build folder's own (tests/windows/run.sh prepares it): CMake's runs
# of test programs, the tests themselves. The software renderer, since
# Wine's Direct3D on a server without a GPU draws nothing.
set(PELMO_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine CACHE PATH "The Wine prefix of the Windows tests")
set(PELMO_HOST_WINSHOT ${PROJECT_SOURCE_DIR}/build/tests/e2e/winshot CACHE FILEPATH
    "winshot of a Linux build folder, for the Windows window test")
set(PELMO_HOST_PELMO ${PROJECT_SOURCE_DIR}/build/src/pelmo CACHE FILEPATH
    "The game of a Linux build folder, which pelmo.exe must draw as")
find_program(PELMO_WINE64 NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
set(PELMO_WINE_RUN ${PROJECT_BINARY_DIR}/windows/wine-run)
file(CONFIGURE OUTPUT ${PELMO_WINE_RUN} CONTENT [[
#!/bin/sh
# Runs a Windows program of this build under Wine, in the build's prefix.
export WINEPREFIX="@PELMO_WINE_PREFIX@"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export SDL_RENDER_DRIVER="${SDL_RENDER_DRIVER:-software}"
exec "@PELMO_WINE64@" "$@"
]] @ONLY)
file(CHMOD ${PELMO_WINE_RUN} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PELMO_WINE_RUN})
