# Run by cpack once the package's files are staged, before the other
# pre-build scripts: what Debian asks of a package beyond the install rules.
# A game of section games has its program in /usr/games (cmake --install
# keeps bin/, where other systems look); the program carries no .comment
# section (the compilers' version strings, which Debian's strip removes too);
# a package with a Debian revision ships changelog.Debian.gz, dated with
# SOURCE_DATE_EPOCH (set by CPackProjectConfig.cmake), so the package stays
# reproducible; and lintian finds the reasons for the tags that do not apply.
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${root}/bin/pelmo")
  message(FATAL_ERROR "no bin/pelmo staged in ${root}")
endif()
file(MAKE_DIRECTORY "${root}/games")
file(RENAME "${root}/bin/pelmo" "${root}/games/pelmo")
file(GLOB left "${root}/bin/*")
if(left)
  message(FATAL_ERROR "bin/ holds more than the program: ${left}")
endif()
file(REMOVE_RECURSE "${root}/bin")
execute_process(COMMAND "${CPACK_PELMO_OBJCOPY}" --remove-section=.comment "${root}/games/pelmo"
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "objcopy could not remove the .comment section of the program")
endif()

set(version "${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
set(upstream "${CPACK_PACKAGE_VERSION}")
set(maintainer "${CPACK_PACKAGE_CONTACT}")
string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(changelog "${root}/share/doc/pelmo/changelog.Debian")
configure_file("${CPACK_PELMO_SOURCE_DIR}/packaging/changelog.Debian.in" "${changelog}" @ONLY)
execute_process(COMMAND "${CPACK_PELMO_GZIP}" -9nf "${changelog}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "gzip could not compress ${changelog}")
endif()

file(MAKE_DIRECTORY "${root}/share/lintian/overrides")
file(COPY_FILE "${CPACK_PELMO_SOURCE_DIR}/packaging/lintian-overrides"
     "${root}/share/lintian/overrides/pelmo")
