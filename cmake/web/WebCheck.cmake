# The web build checked from the native one: tests/tools/web_kernel_check.sh builds the `web` preset and runs
# the kernel's scenarios under node; skipped when Emscripten is not installed. It builds with four jobs.
add_test(NAME web.kernel_scenarios
  COMMAND ${CMAKE_SOURCE_DIR}/tests/tools/web_kernel_check.sh ${CMAKE_SOURCE_DIR}
          ${CMAKE_BINARY_DIR}/web-kernel-data)
set_tests_properties(web.kernel_scenarios PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600 PROCESSORS 4)
