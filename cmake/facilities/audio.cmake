# ---- Audio -----------------------------------------------------------------------------------------------
# OpenAL Soft plays, libsndfile reads the clips, and tools/soundgen makes every clip at build time
# into the build tree, remaking only those whose recipe in tools/soundgen/clips.json changed.
find_package(PkgConfig REQUIRED)
if(NOT TARGET PkgConfig::OpenAL)
  pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
endif()
if(NOT TARGET PkgConfig::SndFile)
  pkg_check_modules(SndFile REQUIRED IMPORTED_TARGET sndfile)
endif()
# stb_vorbis reads the Ogg clips of the browser's page (its libsndfile is built without Vorbis).
if(NOT TARGET PkgConfig::Stb)
  pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
endif()
# The web build plays the clips a native build made, packed at /generated/audio (cmake/web/Programs.cmake).
if(EMSCRIPTEN)
  tps_backend(audio DIRS platform/audio LIBS PkgConfig::OpenAL PkgConfig::SndFile PkgConfig::Stb
              DEFINES TPS_GENERATED_AUDIO_DIR="/generated/audio")
  return()
endif()
set(TPS_GENERATED_AUDIO_DIR ${CMAKE_BINARY_DIR}/generated/audio)
tps_backend(audio DIRS platform/audio LIBS PkgConfig::OpenAL PkgConfig::SndFile PkgConfig::Stb
            DEFINES TPS_GENERATED_AUDIO_DIR="${TPS_GENERATED_AUDIO_DIR}")

file(GLOB soundgen_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/soundgen/*.cpp)
add_executable(soundgen ${soundgen_sources})
target_link_libraries(soundgen PRIVATE PkgConfig::SndFile nlohmann_json::nlohmann_json Threads::Threads)
add_custom_command(
  OUTPUT ${TPS_GENERATED_AUDIO_DIR}/clips.stamp
  COMMAND soundgen --manifest ${CMAKE_SOURCE_DIR}/tools/soundgen/clips.json --out ${TPS_GENERATED_AUDIO_DIR}
  DEPENDS soundgen ${CMAKE_SOURCE_DIR}/tools/soundgen/clips.json
  COMMENT "Generating the game's sounds"
  VERBATIM)
add_custom_target(sounds ALL DEPENDS ${TPS_GENERATED_AUDIO_DIR}/clips.stamp)
# The browser's page packs the same clips as Ogg Vorbis (tools/clippack), a tenth of the WAVs' size.
set(TPS_WEB_AUDIO_DIR ${CMAKE_BINARY_DIR}/generated/web-audio)
add_executable(clippack ${CMAKE_SOURCE_DIR}/tools/clippack/main.cpp)
target_link_libraries(clippack PRIVATE PkgConfig::SndFile)
add_custom_command(
  OUTPUT ${TPS_WEB_AUDIO_DIR}/clips.stamp
  COMMAND clippack ${TPS_GENERATED_AUDIO_DIR} ${TPS_WEB_AUDIO_DIR}
  DEPENDS clippack ${TPS_GENERATED_AUDIO_DIR}/clips.stamp
  COMMENT "Packing the sounds as Ogg Vorbis for the web page"
  VERBATIM)
add_custom_target(web_clips ALL DEPENDS ${TPS_WEB_AUDIO_DIR}/clips.stamp)

# The programs that play the sounds are declared after this file; they wait for the sounds once all are.
function(tps_players_need_sounds)
  foreach(player tps tps_testbed_app unit_tests)
    if(TARGET ${player})
      add_dependencies(${player} sounds)
    endif()
  endforeach()
  if(TARGET unit_tests)
    add_dependencies(unit_tests web_clips)
  endif()
endfunction()
cmake_language(DEFER CALL tps_players_need_sounds)
# ---- end of audio ------------------------------------------------------------------------------------
