# The page's controls, the update banner and the Photo Mosaic's preview as the real window shows
# them. Included from host/CMakeLists.txt (needs the update tests' key and CA settings).
set(VIEW_PROBE_PORT 48419)
host_program(tessaline_view_probe ${CMAKE_CURRENT_LIST_DIR}/view_probe.cpp)
target_compile_definitions(tessaline_view_probe PRIVATE VIEW_PROBE_PORT="${VIEW_PROBE_PORT}"
                           VIEW_PROBE_PUBKEY="${UPDATE_TEST_PUBKEY}" VIEW_PROBE_CA="${UPDATE_TEST_DIR}/tls/test-ca.pem")
add_test(NAME view_under_xvfb
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/view_window_test.sh $<TARGET_FILE:tessaline_view_probe>
                 $<TARGET_FILE:release_server> "${UPDATE_TEST_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/tests/update/make_test_ca.sh"
                 ${VIEW_PROBE_PORT})
set_tests_properties(view_under_xvfb PROPERTIES TIMEOUT 240)
