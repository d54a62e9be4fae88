# Installation, desktop integration and the Debian package.
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
add_test(NAME packaging.desktop_entry
         COMMAND desktop-file-validate ${packaging}/de.pelmo.Solitaer.desktop)
add_test(NAME packaging.metainfo
         COMMAND appstreamcli validate --no-net --explain
                 ${PROJECT_BINARY_DIR}/packaging/de.pelmo.Solitaer.metainfo.xml)
add_test(NAME packaging.manpage
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/packaging-manpage.sh ${packaging}/pelmo.6)
add_test(NAME packaging.install
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/packaging-install.sh ${PROJECT_BINARY_DIR})
add_test(NAME packaging.deb
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/packaging-deb.sh ${PROJECT_BINARY_DIR})
add_test(NAME packaging.window_icon
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/packaging-window-icon.sh $<TARGET_FILE:pelmo>)
# desktop-file-validate reports problems but exits 0 on some of them.
set_tests_properties(packaging.desktop_entry PROPERTIES FAIL_REGULAR_EXPRESSION "error|warning")
add_test(NAME packaging.metainfo_configured
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/packaging-metainfo.sh)
add_test(NAME packaging.reproducible
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/packaging-reproducible.sh ${PROJECT_BINARY_DIR})
# Without a git checkout there is no last commit to take the time from.
set_tests_properties(packaging.reproducible PROPERTIES SKIP_RETURN_CODE 77)
