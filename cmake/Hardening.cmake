# Debian's hardening flags for the program's own code (src/): fortified
# functions, stack protector, full RELRO (relro and bindnow) and PIE, as
# dpkg-buildflags gives them on this system, so the packaged binary is built
# as Debian builds its own. Optimisation and debug information stay the
# build type's; dpkg-buildflags' path maps name the folder it runs in, which
# is none of ours. Not with the sanitizers (they replace the fortified
# functions' checks with their own), not without optimisation (fortify needs
# it), and only where Debian's tools and linker are.
option(PELMO_HARDENING "Build the program with the hardening flags of dpkg-buildflags" ON)
# Whether they were applied: the packaging test checks the program for them.
set(PELMO_HARDENED OFF CACHE INTERNAL "The program is built with Debian's hardening flags")
# PIE, also where the compiler does not default to it: -fPIE, and -pie at
# the link once check_pie_supported has found the flag.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
if(NOT PELMO_HARDENING OR PELMO_SANITIZE OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()
find_program(PELMO_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT PELMO_DPKG_BUILDFLAGS)
  message(STATUS "No dpkg-buildflags: the program is built without Debian's hardening flags")
  return()
endif()
function(pelmo_buildflags out kind)
  # +all adds bindnow, which makes the RELRO full; the builder's own
  # DEB_BUILD_MAINT_OPTIONS come after and win.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env
            "DEB_BUILD_MAINT_OPTIONS=hardening=+all $ENV{DEB_BUILD_MAINT_OPTIONS}"
            ${PELMO_DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(O|g)|^-f(file|debug|macro)-prefix-map=")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()
pelmo_buildflags(cppflags CPPFLAGS)
pelmo_buildflags(cxxflags CXXFLAGS)
pelmo_buildflags(ldflags LDFLAGS)
set(optimised $<NOT:$<CONFIG:Debug>>)
add_compile_options("$<$<AND:${optimised},$<COMPILE_LANGUAGE:CXX>>:${cppflags};${cxxflags}>")
add_link_options(${ldflags})
set(PELMO_HARDENED ON CACHE INTERNAL "The program is built with Debian's hardening flags")
list(JOIN cppflags " " cppflags)
list(JOIN cxxflags " " cxxflags)
list(JOIN ldflags " " ldflags)
message(STATUS "Hardening flags of dpkg-buildflags: ${cppflags} ${cxxflags} ${ldflags}")
