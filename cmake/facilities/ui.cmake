# UI: widgets drawn through Dear ImGui (fonts baked with FreeType from DejaVu Sans), pictures made by
# tools/spritegen at build time into the build tree and decoded with stb_image when the window needs them.
find_package(PkgConfig REQUIRED)
if(NOT TARGET PkgConfig::ImGui)
  pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui)
endif()
if(NOT TARGET PkgConfig::Stb)
  pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
endif()
if(NOT TARGET PkgConfig::UiFreetype)
  pkg_check_modules(UiFreetype REQUIRED IMPORTED_TARGET freetype2)
endif()
# The web build shows the pictures a native build drew and the fonts of fonts-dejavu-core, packed at
# /generated/sprites and /fonts (cmake/web/Programs.cmake).
if(EMSCRIPTEN)
  tps_backend(window DIRS platform/ui LIBS PkgConfig::ImGui PkgConfig::Stb PkgConfig::UiFreetype
              DEFINES TPS_GENERATED_SPRITES_DIR="/generated/sprites" TPS_UI_FONT_DIR="/fonts")
  return()
endif()
set(TPS_GENERATED_SPRITES_DIR ${CMAKE_BINARY_DIR}/generated/sprites)
# Widgets and the window use each other (the UI follows the screen, touch controls are widgets): one backend.
tps_backend(window DIRS platform/ui LIBS PkgConfig::ImGui PkgConfig::Stb PkgConfig::UiFreetype
            DEFINES TPS_GENERATED_SPRITES_DIR="${TPS_GENERATED_SPRITES_DIR}"
                    TPS_UI_FONT_DIR="/usr/share/fonts/truetype/dejavu")

file(GLOB spritegen_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/spritegen/*.cpp)
add_executable(spritegen ${spritegen_sources})
target_link_libraries(spritegen PRIVATE PkgConfig::Stb nlohmann_json::nlohmann_json glm::glm Threads::Threads)
# The list is written last, so it stands for the whole folder.
add_custom_command(
  OUTPUT ${TPS_GENERATED_SPRITES_DIR}/sprites.json
  COMMAND spritegen --out ${TPS_GENERATED_SPRITES_DIR}
  DEPENDS spritegen
  COMMENT "Drawing the game's pictures"
  VERBATIM)
add_custom_target(sprites ALL DEPENDS ${TPS_GENERATED_SPRITES_DIR}/sprites.json)

# The programs that show pictures are declared after this file; they wait for the pictures.
function(tps_programs_need_sprites)
  foreach(program tps tps_testbed_app unit_tests tps_bench)
    if(TARGET ${program})
      add_dependencies(${program} sprites)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER CALL tps_programs_need_sprites)
