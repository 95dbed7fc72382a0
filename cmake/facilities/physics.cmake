# Physics: Bullet's rigid bodies, collision detection and queries (single precision).
find_package(PkgConfig REQUIRED)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
target_link_libraries(tps_platform PUBLIC PkgConfig::Bullet)
