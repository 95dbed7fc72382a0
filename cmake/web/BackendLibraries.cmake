# The backends' libraries for the web build, each compiled by Emscripten from Debian's source package of the
# version the native build links, and offered under the names the facility files of cmake/facilities use
# (PkgConfig::SDL2, PkgConfig::Bullet...), so those files read the same in both builds.
# - SDL2 (libsdl2): its own Emscripten backend: canvas, keyboard, mouse and pointer lock, touch, gamepads.
# - Bullet, Recast/Detour, FreeType, libsndfile (WAV alone: the generated clips are 16-bit PCM WAV).
# - Dear ImGui (imgui) and stb (libstb-dev's headers, which hold their implementations) as targets here.
# - OpenAL and GLES 3 (WebGL 2) are Emscripten's own.
include(ExternalProject)
set(TPS_WEB_DEPS ${CMAKE_BINARY_DIR}/deps)
set(TPS_WEB_DEPS_JOBS 4 CACHE STRING "Jobs for each library the web build compiles from Debian's source")
file(MAKE_DIRECTORY ${TPS_WEB_DEPS}/include)

# tps_web_library(NAME PACKAGE LIBS lib... ARGS cmake-arg...): configures, builds and installs Debian's
# source package PACKAGE with Emscripten into build/web/deps; NAME_built is the step the users wait for.
function(tps_web_library name package)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LIBS;ARGS")
  tps_debian_source(${package} source_dir)
  set(launcher)
  if(CMAKE_CXX_COMPILER_LAUNCHER)
    set(launcher -DCMAKE_C_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
                 -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
  set(byproducts)
  foreach(lib ${arg_LIBS})
    list(APPEND byproducts ${TPS_WEB_DEPS}/lib/lib${lib}.a)
  endforeach()
  ExternalProject_Add(${name}_built
    SOURCE_DIR ${source_dir}
    BINARY_DIR ${CMAKE_BINARY_DIR}/deps-build/${name}
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE} -DCMAKE_BUILD_TYPE=Release
               -DCMAKE_INSTALL_PREFIX=${TPS_WEB_DEPS} -DCMAKE_INSTALL_LIBDIR=lib -DBUILD_SHARED_LIBS=OFF
               -DCMAKE_POLICY_DEFAULT_CMP0077=NEW -DCMAKE_C_FLAGS=-w -DCMAKE_CXX_FLAGS=-w ${launcher} ${arg_ARGS}
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> -j ${TPS_WEB_DEPS_JOBS}
    INSTALL_COMMAND ${CMAKE_COMMAND} --install <BINARY_DIR>
    BUILD_BYPRODUCTS ${byproducts}
    UPDATE_COMMAND "" PATCH_COMMAND ""
    LOG_CONFIGURE ON LOG_BUILD ON LOG_INSTALL ON LOG_OUTPUT_ON_FAILURE ON)
endfunction()

# tps_web_imported(TARGET BUILT LIBS lib... [INCLUDES dir...] [OPTIONS link-option...])
function(tps_web_imported target built)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LIBS;INCLUDES;OPTIONS")
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(files)
  foreach(lib ${arg_LIBS})
    list(APPEND files ${TPS_WEB_DEPS}/lib/lib${lib}.a)
  endforeach()
  set(includes ${TPS_WEB_DEPS}/include)
  foreach(dir ${arg_INCLUDES})
    file(MAKE_DIRECTORY ${TPS_WEB_DEPS}/include/${dir})
    list(APPEND includes ${TPS_WEB_DEPS}/include/${dir})
  endforeach()
  target_link_libraries(${target} INTERFACE ${files} ${arg_OPTIONS})
  target_include_directories(${target} SYSTEM INTERFACE ${includes})
  if(built)
    add_dependencies(${target} ${built})
  endif()
endfunction()

tps_web_library(sdl2 libsdl2 LIBS SDL2
  ARGS -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_AUDIO=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF)
tps_web_imported(PkgConfig::SDL2 sdl2_built LIBS SDL2 INCLUDES SDL2)
# Emscripten puts its own old SDL headers among the system folders of every compile; ours must come first.
set_target_properties(PkgConfig::SDL2 PROPERTIES SYSTEM OFF)

tps_web_library(bullet bullet LIBS BulletDynamics BulletCollision LinearMath
  ARGS -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_OPENGL3_DEMOS=OFF
       -DBUILD_UNIT_TESTS=OFF -DBUILD_BULLET3=OFF -DBUILD_PYBULLET=OFF -DUSE_GLUT=OFF -DBUILD_ENET=OFF
       -DBUILD_CLSOCKET=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON -DBUILD_EGL=OFF)
tps_web_imported(PkgConfig::Bullet bullet_built LIBS BulletDynamics BulletCollision LinearMath INCLUDES bullet)

tps_web_library(recast recastnavigation LIBS DetourCrowd Detour Recast
  ARGS -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF -DRECASTNAVIGATION_EXAMPLES=OFF)
tps_web_imported(tps_web_recast recast_built LIBS DetourCrowd Detour Recast INCLUDES recastnavigation)
# The navigation facility looks the library up by find_path/find_library; found here already.
set(RECAST_INCLUDE_DIR ${TPS_WEB_DEPS}/include/recastnavigation CACHE PATH "" FORCE)
set(RECAST_LIBRARY tps_web_recast CACHE STRING "" FORCE)
set(DETOUR_LIBRARY tps_web_recast CACHE STRING "" FORCE)
set(DETOUR_CROWD_LIBRARY tps_web_recast CACHE STRING "" FORCE)

tps_web_library(freetype freetype LIBS freetype
  ARGS -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON
       -DFT_DISABLE_BROTLI=ON)
tps_web_imported(PkgConfig::UiFreetype freetype_built LIBS freetype INCLUDES freetype2)

tps_web_library(sndfile libsndfile LIBS sndfile
  ARGS -DENABLE_EXTERNAL_LIBS=OFF -DENABLE_MPEG=OFF -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF
       -DBUILD_TESTING=OFF -DENABLE_CPACK=OFF -DENABLE_PACKAGE_CONFIG=OFF -DINSTALL_PKGCONFIG_MODULE=OFF
       -DINSTALL_MANPAGES=OFF)
tps_web_imported(PkgConfig::SndFile sndfile_built LIBS sndfile)

# Emscripten's own: OpenAL over Web Audio, GLES 3 over WebGL 2 (no loader: Gl.h includes GLES3/gl3.h).
tps_web_imported(PkgConfig::OpenAL "" OPTIONS -lopenal)
tps_web_imported(PkgConfig::Epoxy "" OPTIONS -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1)
# No session bus in a browser: the notifier has no service there (DesktopNotifier.cpp says so at start).
add_library(PkgConfig::DBus INTERFACE IMPORTED GLOBAL)

# stb: Debian's headers carry the implementations; compiled once here.
foreach(dir stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "web build: /usr/include/${dir} is missing (scripts/install-deps installs it)")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${web_include}/${dir} SYMBOLIC)
endforeach()
# Written through configure_file so that a configure with nothing changed leaves it (and the pages) alone.
set(stb_impl ${CMAKE_BINARY_DIR}/stb-impl.c)
file(WRITE ${stb_impl}.in "#define STB_IMAGE_IMPLEMENTATION\n#include <stb_image.h>\n"
                       "#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n"
                       "#define STB_RECT_PACK_IMPLEMENTATION\n#include <stb_rect_pack.h>\n"
                       "#define STB_TRUETYPE_IMPLEMENTATION\n#include <stb_truetype.h>\n"
                       "#include <stb_vorbis.h>\n")
configure_file(${stb_impl}.in ${stb_impl} COPYONLY)
add_library(tps_web_stb STATIC ${stb_impl})
set_target_properties(tps_web_stb PROPERTIES COMPILE_OPTIONS "-w")
target_include_directories(tps_web_stb SYSTEM PUBLIC ${web_include}/stb)
add_library(PkgConfig::Stb ALIAS tps_web_stb)

# Dear ImGui: the files Debian's own makefile builds into libimgui.a that the game uses (the core, the
# FreeType font builder, the SDL2 and OpenGL 3 backends, the latter on GLES 3), with Debian's stb.
tps_debian_source(imgui imgui_src)
set(imgui_headers ${TPS_WEB_DEPS}/include/imgui)
file(MAKE_DIRECTORY ${imgui_headers}/backends)
foreach(header imgui.h imconfig.h imgui_internal.h imstb_textedit.h misc/freetype/imgui_freetype.h
               misc/cpp/imgui_stdlib.h backends/imgui_impl_sdl.h backends/imgui_impl_opengl3.h)
  get_filename_component(leaf ${header} NAME)
  set(to ${imgui_headers}/${leaf})
  if(header MATCHES "^backends/")
    set(to ${imgui_headers}/${header})
  endif()
  file(CREATE_LINK ${imgui_src}/${header} ${to} SYMBOLIC)
endforeach()
add_library(tps_web_imgui STATIC
  ${imgui_src}/imgui.cpp ${imgui_src}/imgui_draw.cpp ${imgui_src}/imgui_tables.cpp
  ${imgui_src}/imgui_widgets.cpp ${imgui_src}/misc/cpp/imgui_stdlib.cpp
  ${imgui_src}/misc/freetype/imgui_freetype.cpp ${imgui_src}/backends/imgui_impl_sdl.cpp
  ${imgui_src}/backends/imgui_impl_opengl3.cpp)
set_target_properties(tps_web_imgui PROPERTIES COMPILE_OPTIONS "-w;-fexceptions")
target_compile_definitions(tps_web_imgui
  PUBLIC IMGUI_IMPL_OPENGL_ES3 IMGUI_DISABLE_STB_RECT_PACK_IMPLEMENTATION
         IMGUI_STB_RECT_PACK_FILENAME=<stb_rect_pack.h> IMGUI_DISABLE_STB_TRUETYPE_IMPLEMENTATION
         IMGUI_STB_TRUETYPE_FILENAME=<stb_truetype.h>)
target_include_directories(tps_web_imgui SYSTEM PUBLIC ${imgui_headers} PRIVATE ${imgui_src})
target_link_libraries(tps_web_imgui PUBLIC PkgConfig::SDL2 PkgConfig::UiFreetype tps_web_stb)
add_library(PkgConfig::ImGui ALIAS tps_web_imgui)
