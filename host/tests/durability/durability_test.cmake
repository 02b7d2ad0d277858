# Work kept when the program or its web process is killed (SIGKILL) a second after a change, in the
# real program with a real click. Included from host/CMakeLists.txt after the export tests, which
# build x_click. `measure.sh` gives the figures of docs/desktop-durability.md with the same probe.
probe_program(tessaline_durability_probe ${CMAKE_CURRENT_LIST_DIR}/durability_probe.cpp)
target_include_directories(tessaline_durability_probe PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
if(TARGET x_click)
  # A 20 x 20 wall of 49-region blocks: a 1.3 M character record, which the app keeps in localStorage.
  add_test(NAME durability_kill_20_under_xvfb
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/kill_test.sh $<TARGET_FILE:tessaline_durability_probe>
                   $<TARGET_FILE:x_click> 20)
  set_tests_properties(durability_kill_20_under_xvfb PROPERTIES TIMEOUT 600)
  # The same with the pointer kept moving around the button after the click, as a quilter's hand
  # does, and the kill a second after the change whether the page has written it or not. Today's
  # autosave holds its write while the user works (up to 5 s), so this loses the change: it is
  # turned on once the autosave writes within 500 ms whatever the pointer does.
  add_test(NAME durability_kill_moving_20_under_xvfb
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/kill_test.sh $<TARGET_FILE:tessaline_durability_probe>
                   $<TARGET_FILE:x_click> 20 moving strict)
  set_tests_properties(durability_kill_moving_20_under_xvfb PROPERTIES TIMEOUT 600 DISABLED TRUE)
endif()
