# tps_debian_source(PACKAGE OUT_VAR): the unpacked tree of Debian's source package PACKAGE (for the release
# this machine runs), fetched once with `apt-get source` into build/web/debian-src. scripts/install-deps with
# TPS_PRESET=web adds the deb-src lines apt needs. Nothing comes from anywhere but the Debian archive.
set(TPS_DEBIAN_SOURCES ${CMAKE_BINARY_DIR}/debian-src)
function(tps_debian_source package out)
  set(pattern ${TPS_DEBIAN_SOURCES}/${package}-[0-9]*)
  file(GLOB dirs LIST_DIRECTORIES true ${pattern})
  list(FILTER dirs EXCLUDE REGEX "\\.(dsc|tar\\..*)$")
  if(NOT dirs)
    file(MAKE_DIRECTORY ${TPS_DEBIAN_SOURCES})
    message(STATUS "web build: fetching Debian's source of ${package}")
    execute_process(COMMAND apt-get source -qq ${package} WORKING_DIRECTORY ${TPS_DEBIAN_SOURCES}
                    RESULT_VARIABLE fetched OUTPUT_QUIET ERROR_VARIABLE fetch_errors)
    file(GLOB dirs LIST_DIRECTORIES true ${pattern})
    list(FILTER dirs EXCLUDE REGEX "\\.(dsc|tar\\..*)$")
    if(NOT fetched EQUAL 0 OR NOT dirs)
      message(FATAL_ERROR "web build: `apt-get source ${package}` failed (run TPS_PRESET=web "
                          "scripts/install-deps, which adds the deb-src lines): ${fetch_errors}")
    endif()
  endif()
  list(GET dirs 0 dir)
  set(${out} ${dir} PARENT_SCOPE)
endfunction()
