# Read by cpack before it builds a package. The package's time stamps come
# from SOURCE_DATE_EPOCH; when the builder has not set it, the last commit's
# time stands in, so that two builds of one commit give the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_PELMO_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE failed ERROR_QUIET)
  if(NOT failed AND epoch MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  else()
    message(WARNING "No git history in ${CPACK_PELMO_SOURCE_DIR} and no SOURCE_DATE_EPOCH: "
                    "the package carries the build's time stamps and is not reproducible.")
  endif()
endif()
