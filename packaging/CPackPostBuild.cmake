# Run by cpack once the package is written. CPack gives the .deb's three ar
# members (debian-binary, the control and the data archive) the mode the
# builder's umask left on them; dpkg ignores these modes, but packages built
# under umask 022 and 002 would differ in them. Each becomes 100644, as
# dpkg-deb writes it.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  file(SIZE "${deb}" size)
  set(offset 8)  # after the "!<arch>\n" magic
  while(offset LESS size)
    # A member's header: name 16 bytes, time 12, owner 6, group 6, mode 8,
    # size 10, "`\n"; the member's data follows, padded to an even length.
    file(READ "${deb}" header OFFSET ${offset} LIMIT 60)
    string(SUBSTRING "${header}" 58 2 magic)
    string(SUBSTRING "${header}" 48 10 length)
    string(STRIP "${length}" length)
    if(NOT magic STREQUAL "`\n" OR NOT length MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${deb}: no ar member header at byte ${offset}")
    endif()
    math(EXPR modeAt "${offset} + 40")
    execute_process(COMMAND printf "100644  "
                    COMMAND dd "of=${deb}" bs=1 seek=${modeAt} conv=notrunc status=none
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "${deb}: cannot set the mode of the ar member at byte ${offset}")
    endif()
    math(EXPR offset "${offset} + 60 + ${length} + ${length} % 2")
  endwhile()
endforeach()
