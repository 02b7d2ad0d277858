# A photo dragged from another window onto the Photo Mosaic's drop area in the real program, and a
# drop elsewhere that must leave the window on the app. Included from host/CMakeLists.txt.
pkg_check_modules(XTEST IMPORTED_TARGET xtst x11)
if(XTEST_FOUND)
  probe_program(tessaline_mosaic_drop_probe ${CMAKE_CURRENT_LIST_DIR}/mosaic_drop_probe.cpp)
  add_executable(drag_source ${CMAKE_CURRENT_LIST_DIR}/drag_source.cpp)
  target_link_libraries(drag_source PRIVATE PkgConfig::WEBVIEW)
  add_executable(x_drag ${CMAKE_CURRENT_LIST_DIR}/x_drag.cpp)
  target_link_libraries(x_drag PRIVATE PkgConfig::XTEST)
  add_test(NAME mosaic_drop_under_xvfb
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/mosaic_drop_test.sh $<TARGET_FILE:tessaline_mosaic_drop_probe>
                   $<TARGET_FILE:drag_source> $<TARGET_FILE:x_drag>)
  set_tests_properties(mosaic_drop_under_xvfb PROPERTIES TIMEOUT 240)
  # The same drop, where the photo must also arrive as a File and become a mosaic. WebKitGTK gives
  # the page no files for a drop from another program, so the host reads the dropped photo and
  # sends it to the page as the event "dropped-photo", which the drop area takes.
  add_test(NAME mosaic_drop_file_under_xvfb
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/mosaic_drop_test.sh $<TARGET_FILE:tessaline_mosaic_drop_probe>
                   $<TARGET_FILE:drag_source> $<TARGET_FILE:x_drag> require-file)
  set_tests_properties(mosaic_drop_file_under_xvfb PROPERTIES TIMEOUT 240)
  # A 24 MiB photo whose picture reaches the page late, as on a busy machine: waited for, not lost.
  add_test(NAME mosaic_large_drop_under_xvfb
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/mosaic_drop_test.sh $<TARGET_FILE:tessaline_mosaic_drop_probe>
                   $<TARGET_FILE:drag_source> $<TARGET_FILE:x_drag> large)
  set_tests_properties(mosaic_large_drop_under_xvfb PROPERTIES TIMEOUT 300)
endif()
