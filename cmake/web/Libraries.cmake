# The kernel's libraries for the web build. Emscripten brings its own libc and libc++, so no folder of the
# host's /usr/include may reach the compiler: the header-only libraries (nlohmann-json, GLM, from Debian's
# packages) are linked into a folder of their own, and SQLite is compiled from Debian's source package
# (fetched with `apt-get source`, cmake/web/DebianSource.cmake). The backends' libraries: BackendLibraries.cmake.
enable_language(C)
# The engine reports bad files by exceptions; Emscripten leaves catching out unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# A routine hands control straight to the one it awaits or the one awaiting it (await_suspend returns the next
# coroutine), which clang compiles to WebAssembly tail calls: in browsers since 2023-2024, in Node 20.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
# Clang 14 warns that the experimental coroutine traits (all this libc++ has, see platform/time/Coroutine.h)
# go away in clang 15.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)

set(web_include ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${web_include})
foreach(dir nlohmann glm)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "web build: /usr/include/${dir} is missing (scripts/install-deps installs it)")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${web_include}/${dir} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${web_include})
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm INTERFACE ${web_include})
# No threads in the web build (the kernel starts none).
add_library(Threads::Threads INTERFACE IMPORTED)

# SQLite: Debian's source tree, made into the single-file amalgamation by its own makefile (tclsh and the
# host's C compiler), then compiled by Emscripten.
include(${CMAKE_CURRENT_LIST_DIR}/DebianSource.cmake)
tps_debian_source(sqlite3 sqlite_src)
set(sqlite_amalgamation ${CMAKE_BINARY_DIR}/sqlite-amalgamation)
file(MAKE_DIRECTORY ${sqlite_amalgamation})
add_custom_command(
  OUTPUT ${sqlite_amalgamation}/sqlite3.c ${sqlite_amalgamation}/sqlite3.h
  COMMAND ${CMAKE_COMMAND} -E env --unset=CC --unset=CFLAGS --unset=LDFLAGS
          sh -c "'${sqlite_src}/configure' --disable-tcl >/dev/null && make -s sqlite3.c sqlite3.h >/dev/null"
  WORKING_DIRECTORY ${sqlite_amalgamation}
  COMMENT "Making SQLite's amalgamation from Debian's source"
  VERBATIM)
add_custom_target(sqlite_amalgamation DEPENDS ${sqlite_amalgamation}/sqlite3.c ${sqlite_amalgamation}/sqlite3.h)
add_library(tps_sqlite3 STATIC ${sqlite_amalgamation}/sqlite3.c)
add_dependencies(tps_sqlite3 sqlite_amalgamation)
# SQLite's own code is not held to the project's warnings.
set_target_properties(tps_sqlite3 PROPERTIES COMPILE_OPTIONS "-w;-fexceptions")
target_compile_definitions(tps_sqlite3 PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION)
target_include_directories(tps_sqlite3 SYSTEM INTERFACE ${sqlite_amalgamation})
add_library(SQLite::SQLite3 ALIAS tps_sqlite3)

include(${CMAKE_CURRENT_LIST_DIR}/BackendLibraries.cmake)
