# tg_test(NAME SOURCES a.cpp b.cpp LIBS tg_board)
# One GoogleTest executable, registered with CTest test by test.
include(GoogleTest)
function(tg_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  # Shared test helpers (tests/support/) are included as "support/...".
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    TG_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TG_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
    DISCOVERY_TIMEOUT 60)
endfunction()

# tg_e2e_test(NAME SOURCES a.cpp LIBS ...): a test that drives the real game
# binary through its headless driver (TG_GAME_BINARY names it).
function(tg_e2e_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  tg_test(${name} SOURCES ${T_SOURCES} LIBS ${T_LIBS} nlohmann_json::nlohmann_json)
  target_compile_definitions(${name} PRIVATE TG_GAME_BINARY="$<TARGET_FILE:tumblegrid>")
  add_dependencies(${name} tumblegrid)
endfunction()

# tg_bench(NAME SOURCES a.cpp LIBS tg_board)
function(tg_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    TG_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TG_BINARY_DIR="${CMAKE_BINARY_DIR}")
  set_property(GLOBAL APPEND PROPERTY TG_BENCHES ${name})
endfunction()
