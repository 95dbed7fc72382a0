# Physics: Bullet's rigid bodies, collision detection and queries (single precision).
find_package(PkgConfig REQUIRED)
if(NOT TARGET PkgConfig::Bullet)
  pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
endif()
tps_backend(physics DIRS platform/physics LIBS PkgConfig::Bullet)
