# Navigation: Recast builds the meshes, Detour queries them, DetourCrowd moves the agents (librecast-dev,
# which ships neither a CMake package nor a pkg-config file).
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
tps_backend(navigation DIRS platform/navigation INCLUDES ${RECAST_INCLUDE_DIR}
            LIBS ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})
