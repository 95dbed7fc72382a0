# The programs of the web build. For now the engine kernel alone: the game's main with the engine's test
# behaviours, run under node on the real file system (NODERAWFS), so the engine scenarios run as in the
# native build (tests/tools/web_kernel_check.sh).
add_dependencies(tps_engine sqlite_amalgamation)
add_executable(tps_web_kernel ${CMAKE_SOURCE_DIR}/src/main.cpp ${CMAKE_SOURCE_DIR}/tests/testbed/EngineProbes.cpp)
tps_link_layers(tps_web_kernel tps_engine)
target_link_options(tps_web_kernel PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
                    -sEXIT_RUNTIME=1)

# The game in the browser: build/web/page/ holds tps.html, .js, .wasm, and tps.data with the assets, the
# generated clips and pictures and the UI fonts (Emscripten's file packager), which the page loads before the
# game starts. `./run.sh --web` serves that folder. The clips and pictures are made by the native build's
# tools (soundgen, spritegen), which the web build does not compile: it packs those of a native build.
set(TPS_WEB_GENERATED_DIR ${CMAKE_SOURCE_DIR}/build/release/generated CACHE PATH
    "The generated/ folder of a native build whose clips and pictures the page packs")
set(page_src ${CMAKE_CURRENT_LIST_DIR}/page)
set(page_dir ${CMAKE_BINARY_DIR}/page)
set(data ${page_dir}/tps.data)
set(font_dir /usr/share/fonts/truetype/dejavu)
file(GLOB_RECURSE packed_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
add_custom_command(
  OUTPUT ${data} ${data}.js
  COMMAND python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${data} --js-output=${data}.js --no-heap-copy
          --preload ${CMAKE_SOURCE_DIR}/assets@/assets ${TPS_WEB_GENERATED_DIR}/web-audio@/generated/audio
                    ${TPS_WEB_GENERATED_DIR}/sprites@/generated/sprites
                    ${font_dir}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf
                    ${font_dir}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf
          --exclude "*.stamp"
  DEPENDS ${packed_assets} ${TPS_WEB_GENERATED_DIR}/web-audio/clips.stamp ${TPS_WEB_GENERATED_DIR}/sprites/sprites.json
  WORKING_DIRECTORY ${page_dir}
  COMMENT "Packing the page's data: assets, clips, pictures, fonts"
  VERBATIM)
add_custom_target(tps_page_data DEPENDS ${data} ${data}.js)

# tps_web_page(TARGET FOLDER [source...]): the game's program as a page in FOLDER, on the packed data.
# The page is written here from page/shell.html: Emscripten 3.1.6 as Debian ships it fails to make one
# ("expected str ... not list" when it calls htmlmin), and the page needs nothing of its filling-in.
function(tps_web_page target folder)
  add_executable(${target} ${CMAKE_SOURCE_DIR}/src/main.cpp ${ARGN})
  tps_link_layers(${target} tps_game)
  set_target_properties(${target} PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${folder})
  add_dependencies(${target} tps_page_data)
  target_link_options(${target} PRIVATE -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
                      -sFORCE_FILESYSTEM=1 -lidbfs.js --pre-js ${page_src}/storage.js)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${page_src}/storage.js)
  set(TPS_PAGE_SCRIPT ${target}.js)
  configure_file(${page_src}/shell.html ${folder}/${target}.html @ONLY)
endfunction()

tps_web_page(tps ${page_dir})
# The browser test's page: the same game with a console the test drives it by (tests/web/PageConsole.cpp),
# beside the data of the page players get.
tps_web_page(tps_test_page ${CMAKE_BINARY_DIR}/test-page ${CMAKE_SOURCE_DIR}/tests/web/PageConsole.cpp)
target_link_options(tps_test_page PRIVATE -sEXPORTED_RUNTIME_METHODS=ccall)
foreach(file tps.data tps.data.js)
  file(CREATE_LINK ${page_dir}/${file} ${CMAKE_BINARY_DIR}/test-page/${file} SYMBOLIC)
endforeach()
