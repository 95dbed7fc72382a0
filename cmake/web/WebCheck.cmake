# The web build checked from the native one; both tests build the `web` preset (in build/web, one at a time)
# and are skipped when Emscripten (or, for the page, Chromium) is not installed. They build with four jobs.
# The kernel: tests/tools/web_kernel_check.sh runs the engine's scenarios under node.
add_test(NAME web.kernel_scenarios
  COMMAND ${CMAKE_SOURCE_DIR}/tests/tools/web_kernel_check.sh ${CMAKE_SOURCE_DIR}
          ${CMAKE_BINARY_DIR}/web-kernel-data)
# The game's page in headless Chromium, on this build's clips and pictures (tests/tools/web_page_check.sh).
add_test(NAME web.page_in_chromium
  COMMAND ${CMAKE_SOURCE_DIR}/tests/tools/web_page_check.sh ${CMAKE_SOURCE_DIR}
          ${CMAKE_BINARY_DIR}/generated ${CMAKE_BINARY_DIR}/web-shots)
set_tests_properties(web.kernel_scenarios web.page_in_chromium PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 2400
                     PROCESSORS 4 RESOURCE_LOCK web_build)
