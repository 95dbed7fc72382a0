# The programs of the web build. For now the engine kernel alone: the game's main with the engine's test
# behaviours, run under node on the real file system (NODERAWFS), so the engine scenarios run as in the
# native build (tests/tools/web_kernel_check.sh).
add_dependencies(tps_engine sqlite_amalgamation)
add_executable(tps_web_kernel ${CMAKE_SOURCE_DIR}/src/main.cpp ${CMAKE_SOURCE_DIR}/tests/testbed/EngineProbes.cpp)
tps_link_layers(tps_web_kernel tps_engine)
target_link_options(tps_web_kernel PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
                    -sEXIT_RUNTIME=1)

# The game in the browser: build/web/tps.html, .js, .wasm, and tps.data with the assets, the generated
# clips and pictures and the UI fonts (Emscripten's file packager), loaded by the page before the game starts.
add_executable(tps ${CMAKE_SOURCE_DIR}/src/main.cpp)
tps_link_layers(tps tps_game)
# The page itself is written here from page/shell.html: Emscripten 3.1.6 as Debian ships it fails to make
# one ("expected str ... not list" when it calls htmlmin), and the page needs nothing of its filling-in.
set_target_properties(tps PROPERTIES SUFFIX .js)
# The clips and pictures are made by the native build's tools (soundgen, spritegen), which the web build
# does not compile: it packs those of a native build, build/release by default.
set(TPS_WEB_GENERATED_DIR ${CMAKE_SOURCE_DIR}/build/release/generated CACHE PATH
    "The generated/ folder of a native build whose clips and pictures the page packs")
set(page ${CMAKE_CURRENT_LIST_DIR}/page)
set(data ${CMAKE_BINARY_DIR}/tps.data)
set(font_dir /usr/share/fonts/truetype/dejavu)
file(GLOB_RECURSE packed_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
add_custom_command(
  OUTPUT ${data} ${data}.js
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
          python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${data} --js-output=${data}.js --no-heap-copy
          --preload ${CMAKE_SOURCE_DIR}/assets@/assets ${TPS_WEB_GENERATED_DIR}/audio@/generated/audio
                    ${TPS_WEB_GENERATED_DIR}/sprites@/generated/sprites ${font_dir}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf
                    ${font_dir}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf
          --exclude "*.stamp"
  DEPENDS ${packed_assets} ${TPS_WEB_GENERATED_DIR}/audio/clips.stamp ${TPS_WEB_GENERATED_DIR}/sprites/sprites.json
  COMMENT "Packing the page's data: assets, clips, pictures, fonts"
  VERBATIM)
add_custom_target(tps_page_data DEPENDS ${data} ${data}.js)
add_dependencies(tps tps_page_data)
target_link_options(tps PRIVATE -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
                    -sFORCE_FILESYSTEM=1 -lidbfs.js --pre-js ${page}/storage.js)
set_property(TARGET tps APPEND PROPERTY LINK_DEPENDS ${page}/storage.js)
set(TPS_PAGE_SCRIPT "tps.js")
configure_file(${page}/shell.html ${CMAKE_BINARY_DIR}/tps.html @ONLY)
