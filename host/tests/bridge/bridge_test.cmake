# Window test of the host bridge: a separate program over a small test page, never a switch in
# the shipped one. The page's fixture names the scratch folders inside the build folder.
set(BRIDGE_SRC ${CMAKE_CURRENT_SOURCE_DIR}/tests/bridge)
set(BRIDGE_DIST ${CMAKE_CURRENT_BINARY_DIR}/bridge_dist)
set(BRIDGE_HOME ${CMAKE_CURRENT_BINARY_DIR}/bridge_home)
set(BRIDGE_OUTSIDE_NAME bridge_outside)
set(BRIDGE_OUTSIDE ${CMAKE_CURRENT_BINARY_DIR}/${BRIDGE_OUTSIDE_NAME})
foreach(page_file index.html bridge_test.js frame.html frame.js bench.html bench.js close.html close.js close_saving.html
                  close_saving.js)
  configure_file(${BRIDGE_SRC}/page/${page_file} ${BRIDGE_DIST}/${page_file} COPYONLY)
endforeach()
configure_file(${BRIDGE_SRC}/page/fixture.js.in ${BRIDGE_DIST}/fixture.js @ONLY)
embed_web_ui(bridge_test_assets ${BRIDGE_DIST})

add_executable(bridge_window_test ${BRIDGE_SRC}/bridge_test_main.cpp)
target_include_directories(bridge_window_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
target_link_libraries(bridge_window_test PRIVATE tessaline_platform bridge_test_assets)
target_compile_definitions(bridge_window_test PRIVATE BRIDGE_TEST_HOME="${BRIDGE_HOME}"
                           BRIDGE_TEST_OUTSIDE="${BRIDGE_OUTSIDE}" BRIDGE_TEST_OUT="${CMAKE_CURRENT_BINARY_DIR}")
add_test(NAME bridge_window_under_xvfb
         COMMAND xvfb-run -a -s "-screen 0 1400x1000x24" $<TARGET_FILE:bridge_window_test>)
set_tests_properties(bridge_window_under_xvfb PROPERTIES TIMEOUT 120)
# Closing the window while commands are pending (one blocked in the system for ever) ends the
# program by itself, within the worker pool's exit grace.
add_test(NAME bridge_close_under_xvfb
         COMMAND xvfb-run -a -s "-screen 0 1400x1000x24" timeout 30 $<TARGET_FILE:bridge_window_test> --close)
set_tests_properties(bridge_close_under_xvfb PROPERTIES TIMEOUT 60)
# Closing the window while a project file is written: the file is whole or absent, and the
# program ends.
foreach(delay 0 300 1000)
  add_test(NAME bridge_close_saving_${delay}_under_xvfb
           COMMAND bash ${BRIDGE_SRC}/close_saving_test.sh $<TARGET_FILE:bridge_window_test> ${BRIDGE_HOME} ${delay})
  set_tests_properties(bridge_close_saving_${delay}_under_xvfb PROPERTIES TIMEOUT 120 RESOURCE_LOCK bridge_home)
endforeach()
