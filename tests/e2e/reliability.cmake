# Reliability of the real executable: start-up failures, no display, the
# software renderer fallback, unwritable result files and options standing
# last, random argument lists, a random session on a real X server,
# maximising and the smallest size under a window manager, and the
# ordinary signals. In the sanitizer build every one of them also checks
# for leaks and undefined behaviour at exit.
set(reliability ${CMAKE_CURRENT_LIST_DIR})
add_test(NAME reliability.startup
         COMMAND bash ${reliability}/reliability_startup.sh $<TARGET_FILE:pelmo>)
add_test(NAME reliability.no_display
         COMMAND bash ${reliability}/reliability_no_display.sh $<TARGET_FILE:pelmo>)
add_test(NAME reliability.renderer
         COMMAND bash ${reliability}/reliability_renderer.sh $<TARGET_FILE:pelmo> ${CMAKE_C_COMPILER})
add_test(NAME reliability.log
         COMMAND bash ${reliability}/reliability_log.sh $<TARGET_FILE:pelmo>)
add_test(NAME reliability.args
         COMMAND bash ${reliability}/reliability_args.sh $<TARGET_FILE:pelmo> 36)
add_test(NAME reliability.maximise
         COMMAND bash ${reliability}/reliability_maximise.sh $<TARGET_FILE:pelmo>)
add_test(NAME reliability.minimum_size
         COMMAND bash ${reliability}/reliability_minimum.sh $<TARGET_FILE:pelmo>)
add_test(NAME reliability.signals
         COMMAND bash ${reliability}/reliability_signals.sh $<TARGET_FILE:pelmo>)
add_test(NAME reliability.x11_session
         COMMAND bash ${reliability}/reliability_x11_session.sh $<TARGET_FILE:pelmo> 400)
set_tests_properties(reliability.startup reliability.no_display reliability.renderer
                     reliability.log reliability.args reliability.x11_session reliability.maximise
                     reliability.minimum_size reliability.signals
                     PROPERTIES TIMEOUT 300)
