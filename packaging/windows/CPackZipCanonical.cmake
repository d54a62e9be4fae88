# Run by cpack once the zip is written: the archive is written again with
# Info-ZIP from the staged files, in sorted order and without the owner and
# the extra time fields, in UTC. CPack's archive lists files in the order
# the file system returns them, which differs between file systems, and
# stores the builder's user and group; so two builds of one commit give the
# same bytes on any machine.
find_program(PELMO_ZIP zip REQUIRED)
foreach(archive IN LISTS CPACK_PACKAGE_FILES)
  # The archive's top folder, staged beside or as CPACK_TEMPORARY_DIRECTORY.
  get_filename_component(top "${archive}" NAME)
  string(REGEX REPLACE "\\.zip$" "" top "${top}")
  get_filename_component(staged "${CPACK_TEMPORARY_DIRECTORY}" DIRECTORY)
  if(NOT IS_DIRECTORY "${staged}/${top}")
    set(staged "${CPACK_TEMPORARY_DIRECTORY}")
  endif()
  file(GLOB_RECURSE files RELATIVE "${staged}" "${staged}/${top}/*")
  list(SORT files)
  file(REMOVE "${archive}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC LC_ALL=C
                          ${PELMO_ZIP} -X -D -q -9 "${archive}" ${files}
                  WORKING_DIRECTORY "${staged}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot write ${archive} again with zip")
  endif()
endforeach()
