# ---- Window, rendering and input --------------------------------------------------------------------
# SDL2 opens the window and reads input, libepoxy loads OpenGL, Dear ImGui (with its SDL2 and OpenGL3
# backends, which Debian builds into libimgui.a) draws the overlays, stb_image_write saves screenshots.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Epoxy REQUIRED IMPORTED_TARGET epoxy)
if(NOT TARGET PkgConfig::ImGui)
  pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui)
endif()
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
target_link_libraries(tps_platform PUBLIC PkgConfig::SDL2 PkgConfig::Epoxy PkgConfig::ImGui PkgConfig::Stb
                      ${CMAKE_DL_LIBS})

# The screenshot test: the testbed's render scene under a virtual X server, at two window sizes. The
# checker starts the app and reads the picture back; it reports "skipped" (77) when xvfb-run is absent.
add_executable(render_shot_check ${CMAKE_SOURCE_DIR}/tests/tools/RenderShotCheck.cpp)
target_link_libraries(render_shot_check PRIVATE PkgConfig::Stb)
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
# The arena play mode in the window: a picture of the fight with the crosshair at the centre.
add_executable(arena_shot_check ${CMAKE_SOURCE_DIR}/tests/tools/ArenaShotCheck.cpp)
target_link_libraries(arena_shot_check PRIVATE PkgConfig::Stb)
add_test(NAME arena.screenshot
  COMMAND arena_shot_check $<TARGET_FILE:tps> ${CMAKE_BINARY_DIR}/render-shots/Arena-1280x720.png)
set_tests_properties(arena.screenshot PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
# ---- end of window, rendering and input -------------------------------------------------------------
