# The layers of the code, each an object library of its own: the engine kernel, its backends, the shooter
# kit, the game. A layer sees only its own headers and those of the layers it uses: its folders of src/
# are linked into a header tree of its own in the build folder (build/.../layers/NAME/platform/core ->
# src/platform/core), and that tree is its only include folder, so `#include "kit/..."` from the engine
# finds no file. Includes keep their paths from src/ (`platform/...`, `kit/...`, `mission/...`).
# tools/layercheck checks the same rules over the sources, relative includes and library headers too.

# tps_add_layer(NAME DIRS folder... [USES layer...]): folders relative to src/.
function(tps_add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DIRS;USES")
  set(sources)
  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  foreach(dir ${arg_DIRS})
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
    get_filename_component(parent ${root}/${dir} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${dir} ${root}/${dir} SYMBOLIC)
  endforeach()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${arg_USES})
  # Object files reach only the programs that link their library directly: each layer keeps the list of
  # itself and every layer under it, for tps_link_layers.
  set(closure ${name})
  foreach(used ${arg_USES})
    get_target_property(used_closure ${used} TPS_LAYERS)
    list(APPEND closure ${used_closure})
  endforeach()
  list(REMOVE_DUPLICATES closure)
  set_target_properties(${name} PROPERTIES TPS_LAYERS "${closure}")
endfunction()

# tps_link_layers(PROGRAM layer...): the program links the layers and every layer under them.
function(tps_link_layers program)
  set(all)
  foreach(layer ${ARGN})
    get_target_property(closure ${layer} TPS_LAYERS)
    list(APPEND all ${closure})
  endforeach()
  list(REMOVE_DUPLICATES all)
  target_link_libraries(${program} PRIVATE ${all})
endfunction()

# tps_backend(NAME DIRS folder... [LIBS lib...] [INCLUDES dir...] [DEFINES def...] [PUBLIC_DEFINES def...]),
# called by the facility files of cmake/facilities: the backend NAME (target tps_NAME) over the engine
# kernel, its libraries private to it, so their headers reach no other layer. Several facility files may
# add to one backend (the window's SDL2 and the UI's ImGui are one: window, input and UI use each other).
function(tps_backend name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DIRS;LIBS;INCLUDES;DEFINES;PUBLIC_DEFINES")
  set_property(GLOBAL APPEND PROPERTY TPS_BACKENDS ${name})
  foreach(part DIRS LIBS INCLUDES DEFINES PUBLIC_DEFINES)
    set_property(GLOBAL APPEND PROPERTY TPS_BACKEND_${name}_${part} ${arg_${part}})
  endforeach()
endfunction()

# Makes the backends the facility files asked for; returns their targets in `out`.
function(tps_make_backends out)
  get_property(names GLOBAL PROPERTY TPS_BACKENDS)
  list(REMOVE_DUPLICATES names)
  set(targets)
  foreach(name ${names})
    foreach(part DIRS LIBS INCLUDES DEFINES PUBLIC_DEFINES)
      get_property(${part} GLOBAL PROPERTY TPS_BACKEND_${name}_${part})
    endforeach()
    tps_add_layer(tps_${name} DIRS ${DIRS} USES tps_engine)
    target_link_libraries(tps_${name} PRIVATE ${LIBS})
    target_include_directories(tps_${name} SYSTEM PRIVATE ${INCLUDES})
    target_compile_definitions(tps_${name} PRIVATE ${DEFINES} PUBLIC ${PUBLIC_DEFINES})
    list(APPEND targets tps_${name})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()
