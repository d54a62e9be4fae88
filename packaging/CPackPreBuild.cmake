# Run by cpack once the package's files are staged. The staged directories
# were made under the builder's umask (0700 under umask 077, 0775 under 002);
# in the package they are 0755, so that dpkg creates them readable by all and
# every builder gets the same bytes. The files' modes are set by the install
# rules and stay as they are.
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
file(CHMOD ${entries} DIRECTORY_PERMISSIONS
     OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
