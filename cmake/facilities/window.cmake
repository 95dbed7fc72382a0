# ---- Window, rendering and input --------------------------------------------------------------------
# SDL2 opens the window and reads input, libepoxy loads OpenGL, Dear ImGui (with its SDL2 and OpenGL3
# backends, which Debian builds into libimgui.a) draws the overlays, stb_image_write saves screenshots.
find_package(PkgConfig REQUIRED)
# The web build has SDL2 from Debian's source with its Emscripten backend and GLES 3 on WebGL 2 in place
# of libepoxy (cmake/web/BackendLibraries.cmake); the checks below run in the native build only.
foreach(module SDL2:sdl2 Epoxy:epoxy ImGui:imgui Stb:stb)
  string(REPLACE ":" ";" module ${module})
  list(GET module 0 prefix)
  list(GET module 1 package)
  if(NOT TARGET PkgConfig::${prefix})
    pkg_check_modules(${prefix} REQUIRED IMPORTED_TARGET ${package})
  endif()
endforeach()
tps_backend(window DIRS platform/window platform/render platform/input
            LIBS PkgConfig::SDL2 PkgConfig::Epoxy PkgConfig::ImGui PkgConfig::Stb ${CMAKE_DL_LIBS})
if(EMSCRIPTEN)
  return()
endif()

# The screenshot test: the testbed's render scene under a virtual X server, at two window sizes. The
# checker starts the app and reads the picture back; it reports "skipped" (77) when xvfb-run is absent.
add_executable(render_shot_check ${CMAKE_SOURCE_DIR}/tests/tools/RenderShotCheck.cpp)
target_link_libraries(render_shot_check PRIVATE PkgConfig::Stb nlohmann_json::nlohmann_json)
foreach(size 1280x720 640x480)
  add_test(NAME render.screenshot.${size}
    COMMAND render_shot_check $<TARGET_FILE:tps_testbed_app> ${CMAKE_SOURCE_DIR}/tests/testbed/assets
            ${CMAKE_BINARY_DIR}/render-shots/RenderDemo-${size}.png ${size})
  set_tests_properties(render.screenshot.${size} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endforeach()
# The same scene with the graphics context thrown away and made again before the picture is taken.
add_test(NAME render.screenshot.context-loss
  COMMAND ${CMAKE_COMMAND} -E env TPS_RENDER_LOSE_CONTEXT_AT_FRAME=2
    $<TARGET_FILE:render_shot_check> $<TARGET_FILE:tps_testbed_app> ${CMAKE_SOURCE_DIR}/tests/testbed/assets
    ${CMAKE_BINARY_DIR}/render-shots/RenderDemo-context-loss.png 1280x720)
set_tests_properties(render.screenshot.context-loss PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
# Every shader (the renderer's and ImGui's) built as GLSL ES 3.00, as a phone builds them.
add_test(NAME render.screenshot.glsl-es
  COMMAND ${CMAKE_COMMAND} -E env TPS_RENDER_GLSL_ES=1
    $<TARGET_FILE:render_shot_check> $<TARGET_FILE:tps_testbed_app> ${CMAKE_SOURCE_DIR}/tests/testbed/assets
    ${CMAKE_BINARY_DIR}/render-shots/RenderDemo-glsl-es.png 1280x720)
set_tests_properties(render.screenshot.glsl-es PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
# The ground's contact shade: beside a box that has one the floor darkens, elsewhere nothing changes.
add_executable(contact_shade_check ${CMAKE_SOURCE_DIR}/tests/tools/ContactShadeCheck.cpp)
target_link_libraries(contact_shade_check PRIVATE PkgConfig::Stb)
add_test(NAME render.contact-shade
  COMMAND contact_shade_check $<TARGET_FILE:tps_testbed_app> ${CMAKE_SOURCE_DIR}/tests/testbed/assets
          ${CMAKE_BINARY_DIR}/render-shots/contact-shade)
set_tests_properties(render.contact-shade PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
# The window on a display: the background and back, sizes, resizing and full screen (tests/unit/WindowTest.cpp).
add_test(NAME window.on-display
  COMMAND sh -c "command -v xvfb-run >/dev/null || { echo 'xvfb-run is not installed; skipped'; exit 77; }; \
exec xvfb-run -a -s '-screen 0 1920x1080x24' \"$0\" --gtest_filter='WindowTest.*'" $<TARGET_FILE:unit_tests>)
set_tests_properties(window.on-display PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
# Mesa's rasteriser takes a thread per core by default; two keep these from crowding the other tests.
# Mesa's drivers are unloaded before the leak check runs, so their leftovers cannot be told from ours
# (the stacks end in the unloaded module): under the sanitizers these runs check memory errors, not leaks.
set(window_test_env LP_NUM_THREADS=2)
if(TPS_SANITIZE)
  list(APPEND window_test_env ASAN_OPTIONS=detect_leaks=0)
endif()
set_tests_properties(render.screenshot.1280x720 render.screenshot.640x480 render.screenshot.context-loss
                     render.screenshot.glsl-es window.on-display
                     PROPERTIES ENVIRONMENT "${window_test_env}" PROCESSORS 2)
# The arena play mode in the window: a picture of the fight with the crosshair at the centre.
add_executable(arena_shot_check ${CMAKE_SOURCE_DIR}/tests/tools/ArenaShotCheck.cpp)
target_link_libraries(arena_shot_check PRIVATE PkgConfig::Stb)
add_test(NAME arena.screenshot
  COMMAND arena_shot_check $<TARGET_FILE:tps> ${CMAKE_BINARY_DIR}/render-shots/Arena-1280x720.png)
set_tests_properties(arena.screenshot PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120
                     ENVIRONMENT "${window_test_env}" PROCESSORS 2)
# ---- end of window, rendering and input -------------------------------------------------------------
