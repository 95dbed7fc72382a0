# Services: ads, analytics, the rate prompt, daily rewards and local notifications. Reminders are kept in
# SQLite and shown through the desktop's notification service over D-Bus (libdbus).
find_package(PkgConfig REQUIRED)
if(NOT TARGET PkgConfig::DBus)
  pkg_check_modules(DBus REQUIRED IMPORTED_TARGET dbus-1)
endif()
set(notification_icons ${CMAKE_BINARY_DIR}/generated/sprites)
if(EMSCRIPTEN)
  set(notification_icons /generated/sprites)
endif()
tps_backend(services DIRS platform/services LIBS PkgConfig::DBus SQLite::SQLite3
            DEFINES TPS_NOTIFICATION_ICON_DIR="${notification_icons}")
