# Window tests of the files the page saves and prints, in the real program with real pointer
# clicks (x_click, XTest); screenshots in the build folder. Included from host/CMakeLists.txt.
pkg_check_modules(XTEST IMPORTED_TARGET xtst x11)
if(XTEST_FOUND)
  add_executable(x_click ${CMAKE_CURRENT_LIST_DIR}/x_click.cpp)
  target_link_libraries(x_click PRIVATE PkgConfig::XTEST)

  # export_window_test(<test> <probe> <script> [args...]): the probe program built from
  # <probe>.cpp, pressed by <script> with x_click.
  function(export_window_test test probe script)
    if(NOT TARGET tessaline_${probe})
      probe_program(tessaline_${probe} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${probe}.cpp)
    endif()
    add_test(NAME ${test}
             COMMAND bash ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${script} $<TARGET_FILE:tessaline_${probe}>
                     $<TARGET_FILE:x_click> ${ARGN})
    set_tests_properties(${test} PROPERTIES TIMEOUT 240)
  endfunction()

  # Export PNG and Export PDF each pressed twice leave four files in Downloads, and Print reaches
  # the GTK print dialog (export_print_dialog.png).
  export_window_test(exports_under_xvfb export_probe export_window_test.sh)
  # The Cut List's and the Assembly Guide's Print, each reaching the GTK print dialog.
  export_window_test(print_tools_under_xvfb print_tools_probe print_tools_window_test.sh)
  # A page that saves files on its own saves nothing; one real click on Export PNG saves one file.
  export_window_test(download_flood_under_xvfb download_flood_probe download_flood_test.sh)
  # On the merged tree the page's flood of forged presses runs past its time in the window; until
  # that is found, the check runs with the long ones (make test-large), not in make test.
  set_tests_properties(download_flood_under_xvfb PROPERTIES LABELS large)
  # The window closed while Export PDF makes or saves its file: the file is whole or absent, and
  # the program ends.
  foreach(delay 0 1500 5000)
    export_window_test(export_close_${delay}_under_xvfb export_close_probe export_close_test.sh ${delay})
  endforeach()
  # The close button closes the window within 3 s over the host's message box and Save dialog.
  foreach(mode alert save)
    add_test(NAME close_over_${mode}_under_xvfb
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../close_dialog_test.sh $<TARGET_FILE:tessaline_close_probe>
                     $<TARGET_FILE:x_click> ${mode})
    set_tests_properties(close_over_${mode}_under_xvfb PROPERTIES TIMEOUT 120)
  endforeach()
  # The block studio's two PDFs, pressed in the real window, land in Downloads.
  export_window_test(sheets_under_xvfb sheets_probe sheets_window_test.sh)
endif()
