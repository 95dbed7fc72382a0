# Navigation: Recast builds the meshes, Detour queries them, DetourCrowd moves the agents (librecast-dev,
# which ships neither a CMake package nor a pkg-config file).
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
target_include_directories(tps_platform SYSTEM PUBLIC ${RECAST_INCLUDE_DIR})
target_link_libraries(tps_platform PUBLIC ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})
