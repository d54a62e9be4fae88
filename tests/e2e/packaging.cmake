# Installation, desktop integration and the Debian package.
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
add_test(NAME packaging.desktop_entry
         COMMAND desktop-file-validate ${packaging}/de.pelmo.Solitaer.desktop)
add_test(NAME packaging.metainfo
         COMMAND appstreamcli validate --no-net --explain
                 ${PROJECT_BINARY_DIR}/packaging/de.pelmo.Solitaer.metainfo.xml)
add_test(NAME packaging.manpage
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/packaging-manpage.sh ${packaging}/pelmo.6)
# desktop-file-validate reports problems but exits 0 on some of them.
set_tests_properties(packaging.desktop_entry PROPERTIES FAIL_REGULAR_EXPRESSION "error|warning")
