# Window test of the navigation, download, crash and storage-folder rules: a separate program
# over its own probe page, never a switch in the shipped one. Scratch homes live in the build folder.
set(HARDENING_SRC ${CMAKE_CURRENT_SOURCE_DIR}/tests/hardening)
set(HARDENING_DIST ${CMAKE_CURRENT_BINARY_DIR}/hardening_dist)
foreach(page_file index.html probe.js frame.html frame.js)
  configure_file(${HARDENING_SRC}/page/${page_file} ${HARDENING_DIST}/${page_file} COPYONLY)
endforeach()
embed_web_ui(hardening_test_assets ${HARDENING_DIST})

add_executable(hardening_window_test ${HARDENING_SRC}/hardening_test_main.cpp)
target_include_directories(hardening_window_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
target_link_libraries(hardening_window_test PRIVATE tessaline_platform hardening_test_assets)
target_compile_definitions(hardening_window_test PRIVATE HARDENING_TEST_HOME="${CMAKE_CURRENT_BINARY_DIR}/hardening_home")
foreach(mode window storage-file storage-readonly storage-unreadable)
  add_test(NAME hardening_${mode}_under_xvfb
           COMMAND xvfb-run -a -s "-screen 0 1400x1000x24" $<TARGET_FILE:hardening_window_test> ${mode})
  set_tests_properties(hardening_${mode}_under_xvfb PROPERTIES TIMEOUT 120
                       PASS_REGULAR_EXPRESSION "hardening window test passed" FAIL_REGULAR_EXPRESSION "FAIL")
endforeach()
