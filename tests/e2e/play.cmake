# Playing the real executable with the mouse under a private X server: a
# fixed deal (the clock is faked), the presses computed from its winning line
# by dealinfo, results read back from screenshots.
add_executable(dealinfo ${CMAKE_CURRENT_LIST_DIR}/dealinfo.cpp)
target_link_libraries(dealinfo PRIVATE solitaire pelmo_warnings)

foreach(script actions win keyboard finish)
  # The keyboard scripts send key presses and releases; on a machine so
  # busy that a release came late, the server's autorepeat would add
  # presses of its own, so it waits a minute before repeating.
  set(server "-screen 0 1920x1600x24 -noreset")
  if(script STREQUAL "keyboard" OR script STREQUAL "finish")
    string(APPEND server " -ardelay 60000")
  endif()
  add_test(NAME play.${script}
           COMMAND xvfb-run -a -s "${server}"
                   ${CMAKE_CURRENT_LIST_DIR}/play_${script}.sh
                   $<TARGET_FILE:pelmo> $<TARGET_FILE:dealinfo>)
  set_tests_properties(play.${script} PROPERTIES TIMEOUT 180)
endforeach()
