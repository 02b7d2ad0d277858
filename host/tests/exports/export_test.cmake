# Window test of the exports in the real program: Export PNG and Export PDF each pressed twice
# leave four files in Downloads, and Print reaches the GTK print dialog (screenshot saved as
# export_print_dialog.png in the build folder). Included from host/CMakeLists.txt.
pkg_check_modules(XTEST IMPORTED_TARGET xtst x11)
if(XTEST_FOUND)
  host_program(tessaline_export_probe ${CMAKE_CURRENT_LIST_DIR}/export_probe.cpp)
  add_executable(x_click ${CMAKE_CURRENT_LIST_DIR}/x_click.cpp)
  target_link_libraries(x_click PRIVATE PkgConfig::XTEST)
  add_test(NAME exports_under_xvfb
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/export_window_test.sh $<TARGET_FILE:tessaline_export_probe>
                   $<TARGET_FILE:x_click>)
  set_tests_properties(exports_under_xvfb PROPERTIES TIMEOUT 240)
  # The Cut List's and the Assembly Guide's Print, each reaching the GTK print dialog.
  host_program(tessaline_print_tools_probe ${CMAKE_CURRENT_LIST_DIR}/print_tools_probe.cpp)
  add_test(NAME print_tools_under_xvfb
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/print_tools_window_test.sh $<TARGET_FILE:tessaline_print_tools_probe>
                   $<TARGET_FILE:x_click>)
  set_tests_properties(print_tools_under_xvfb PROPERTIES TIMEOUT 240)
endif()
# A page that saves files on its own saves nothing; one real click on Export PNG saves one file.
if(XTEST_FOUND)
  host_program(tessaline_download_flood_probe ${CMAKE_CURRENT_LIST_DIR}/download_flood_probe.cpp)
  add_test(NAME download_flood_under_xvfb
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/download_flood_test.sh $<TARGET_FILE:tessaline_download_flood_probe>
                   $<TARGET_FILE:x_click>)
  set_tests_properties(download_flood_under_xvfb PROPERTIES TIMEOUT 240)
endif()
# The window closed while Export PDF makes or saves its file: the file is whole or absent, and the
# program ends.
if(XTEST_FOUND)
  host_program(tessaline_export_close_probe ${CMAKE_CURRENT_LIST_DIR}/export_close_probe.cpp)
  foreach(delay 0 1500 5000)
    add_test(NAME export_close_${delay}_under_xvfb
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/export_close_test.sh $<TARGET_FILE:tessaline_export_close_probe>
                     $<TARGET_FILE:x_click> ${delay})
    set_tests_properties(export_close_${delay}_under_xvfb PROPERTIES TIMEOUT 240)
  endforeach()
endif()
# The block studio's two PDFs, pressed in the real window, land in Downloads.
if(XTEST_FOUND)
  host_program(tessaline_sheets_probe ${CMAKE_CURRENT_LIST_DIR}/sheets_probe.cpp)
  add_test(NAME sheets_under_xvfb
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/sheets_window_test.sh $<TARGET_FILE:tessaline_sheets_probe>
                   $<TARGET_FILE:x_click>)
  set_tests_properties(sheets_under_xvfb PROPERTIES TIMEOUT 240)
endif()
