# The programs of the web build. For now the engine kernel alone: the game's main with the engine's test
# behaviours, run under node on the real file system (NODERAWFS), so the engine scenarios run as in the
# native build (tests/tools/web_kernel_check.sh).
add_dependencies(tps_engine sqlite_amalgamation)
add_executable(tps_web_kernel ${CMAKE_SOURCE_DIR}/src/main.cpp ${CMAKE_SOURCE_DIR}/tests/testbed/EngineProbes.cpp)
tps_link_layers(tps_web_kernel tps_engine)
target_link_options(tps_web_kernel PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
                    -sEXIT_RUNTIME=1)
