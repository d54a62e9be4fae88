# Run by cpack once the zip's files are staged: each gets the time of
# SOURCE_DATE_EPOCH (the last commit's, see CPackProjectConfig.cmake), so
# the archive holds no time of the build.
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
if(DEFINED ENV{SOURCE_DATE_EPOCH} AND entries)
  execute_process(COMMAND touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" ${entries}
                          "${CPACK_TEMPORARY_DIRECTORY}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot set the time stamps of the staged files")
  endif()
endif()
