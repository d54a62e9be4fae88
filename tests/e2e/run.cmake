# The real executable end to end: command line, output into a closed pipe,
# standard streams closed at start, start-up failures, the self-test with its
# result file, an interactive start ended by SIGTERM, and the game idle on
# the machine's own audio driver.
foreach(script version version_full closed_pipe closed_streams testmode_log log_missing_dir
               interactive no_audio no_video machine_audio)
  add_test(NAME run.${script}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/run_${script}.sh $<TARGET_FILE:pelmo>)
  set_tests_properties(run.${script} PROPERTIES TIMEOUT 240)
endforeach()
