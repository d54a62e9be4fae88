# Playing the real executable with the mouse under a private X server: a
# fixed deal (the clock is faked), the presses computed from its winning line
# by dealinfo, results read back from screenshots that winshot takes and
# reads (the scripts find it beside dealinfo).
add_executable(dealinfo ${CMAKE_CURRENT_LIST_DIR}/dealinfo.cpp)
target_link_libraries(dealinfo PRIVATE solitaire pelmo_warnings)
add_executable(winshot ${CMAKE_CURRENT_LIST_DIR}/winshot.cpp)
target_link_libraries(winshot PRIVATE PkgConfig::X11 pelmo_warnings)
add_dependencies(dealinfo winshot)

# Each test is a script and its arguments after the game and dealinfo.
foreach(test actions win keyboard finish glide hints:1 hints:3 panels wayback wayback:careless keys aim watch)
  string(REPLACE ":" ";" words ${test})
  list(POP_FRONT words script)
  string(REPLACE ":" "" name ${test})
  # The keyboard scripts send key presses and releases; on a machine so
  # busy that a release came late, the server's autorepeat would add
  # presses of its own, so it waits a minute before repeating.
  set(server "-screen 0 1920x1600x24 -noreset")
  if(NOT script STREQUAL "actions" AND NOT script STREQUAL "win")
    string(APPEND server " -ardelay 60000")
  endif()
  add_test(NAME play.${name}
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/own_display.sh "${server}"
                   ${CMAKE_CURRENT_LIST_DIR}/play_${script}.sh
                   $<TARGET_FILE:pelmo> $<TARGET_FILE:dealinfo> ${words})
  set_tests_properties(play.${name} PROPERTIES TIMEOUT 300)
endforeach()

# Starts and kills its own X server.
add_test(NAME play.lost_display
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/play_lost_display.sh
                 $<TARGET_FILE:pelmo> $<TARGET_FILE:dealinfo>)
set_tests_properties(play.lost_display PROPERTIES TIMEOUT 300)
