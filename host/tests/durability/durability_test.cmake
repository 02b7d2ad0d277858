# Work kept when the program or its web process is killed (SIGKILL) a second after a change, in the
# real program with a real click. Included from host/CMakeLists.txt after the export tests, which
# build x_click. `measure.sh` gives the figures of docs/desktop-durability.md with the same probe.
probe_program(tessaline_durability_probe ${CMAKE_CURRENT_LIST_DIR}/durability_probe.cpp)
target_include_directories(tessaline_durability_probe PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
if(TARGET x_click)
  # A 20 x 20 wall of 49-region blocks (a 1.3 M character record).
  add_test(NAME durability_kill_20_under_xvfb
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/kill_test.sh $<TARGET_FILE:tessaline_durability_probe>
                   $<TARGET_FILE:x_click> 20)
  set_tests_properties(durability_kill_20_under_xvfb PROPERTIES TIMEOUT 600)
  # At 40 x 40 WebKitGTK's software raster takes minutes to draw the wall: with `make test-large`.
  add_test(NAME durability_kill_40_under_xvfb
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/kill_test.sh $<TARGET_FILE:tessaline_durability_probe>
                   $<TARGET_FILE:x_click> 40)
  set_tests_properties(durability_kill_40_under_xvfb PROPERTIES TIMEOUT 2400 LABELS large)
endif()
