# The headers every test parses (GoogleTest, JSON, the standard library),
# parsed once for the whole suite rather than once per test program. A
# precompiled header serves only code compiled with the same feature macros,
# so every test takes those of the sound library, which most get anyway.
# Only the test command's builds use it (TG_TEST_PCH): through a precompiled
# header GCC no longer counts the standard headers as system headers, and an
# optimised build then shows its optimiser's false alarms inside them.
option(TG_TEST_PCH "Compile the tests with one shared precompiled header" OFF)
function(tg_test_pch name)
  if(NOT TG_TEST_PCH)
    return()
  endif()
  if(NOT TARGET tg_test_pch)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/tg_test_pch.cpp CONTENT "// Only here to own the tests' precompiled header.\n")
    add_library(tg_test_pch OBJECT ${CMAKE_BINARY_DIR}/tg_test_pch.cpp)
    target_link_libraries(tg_test_pch PRIVATE GTest::gtest nlohmann_json::nlohmann_json)
    target_compile_options(tg_test_pch PRIVATE $<TARGET_PROPERTY:PkgConfig::SDL2_MIXER,INTERFACE_COMPILE_OPTIONS>)
    target_precompile_headers(tg_test_pch PRIVATE
      <gtest/gtest.h> <nlohmann/json.hpp>
      <algorithm> <cmath> <cstdint> <cstdlib> <filesystem> <fstream> <functional> <map> <memory>
      <optional> <set> <sstream> <string> <string_view> <vector>)
  endif()
  target_compile_options(${name} PRIVATE $<TARGET_PROPERTY:PkgConfig::SDL2_MIXER,INTERFACE_COMPILE_OPTIONS>)
  target_precompile_headers(${name} REUSE_FROM tg_test_pch)
endfunction()

# tg_test(NAME SOURCES a.cpp b.cpp LIBS tg_board [COST SECONDS])
# One GoogleTest executable, registered with CTest test by test. COST marks a
# program whose tests take long: CTest starts those first, so that they run
# beside the short ones rather than last and alone.
include(GoogleTest)
function(tg_test name)
  cmake_parse_arguments(T "" "COST" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  tg_test_pch(${name})
  # A library the test names must be one this configuration builds: one that
  # is not stops the configure step instead of the link, or a skipped test.
  set_target_properties(${name} PROPERTIES LINK_LIBRARIES_ONLY_TARGETS ON)
  # Shared test helpers (tests/support/) are included as "support/...".
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    TG_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TG_BINARY_DIR="${CMAKE_BINARY_DIR}")
  set(cost "")
  if(T_COST)
    set(cost COST ${T_COST})
  endif()
  # COST comes first: this CMake hands the properties on as one flat list, in
  # which a list value (ENVIRONMENT's) keeps only its first entry.
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ${cost} ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
    DISCOVERY_TIMEOUT 60)
endfunction()

# tg_e2e_test(NAME SOURCES a.cpp LIBS ... [COST SECONDS]): a test that drives the real game
# binary through its headless driver (TG_GAME_BINARY names it).
function(tg_e2e_test name)
  cmake_parse_arguments(T "" "COST" "SOURCES;LIBS" ${ARGN})
  tg_test(${name} SOURCES ${T_SOURCES} LIBS ${T_LIBS} nlohmann_json::nlohmann_json COST "${T_COST}")
  target_compile_definitions(${name} PRIVATE TG_GAME_BINARY="$<TARGET_FILE:tumblegrid>")
  add_dependencies(${name} tumblegrid)
endfunction()

# tg_require_every_test(): every test a tests/*/CMakeLists.txt declares with
# tg_test or tg_e2e_test is built by this configuration, and so is the game
# binary the end-to-end tests drive. A configuration that would lose some (a
# guard, a switch, a folder left out) fails here rather than run fewer tests.
function(tg_require_every_test)
  if(NOT TARGET tumblegrid)
    message(FATAL_ERROR "The game binary (tumblegrid) is not built: the end-to-end tests would drive nothing.")
  endif()
  file(GLOB lists RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*/CMakeLists.txt)
  set(missing "")
  foreach(list IN LISTS lists)
    file(READ ${CMAKE_SOURCE_DIR}/${list} text)
    string(REGEX REPLACE "#[^\n]*" "" text "${text}")
    string(REGEX MATCHALL "tg_(e2e_)?test\\([ \t\r\n]*[A-Za-z0-9_]+" calls "${text}")
    foreach(call IN LISTS calls)
      string(REGEX REPLACE "^tg_(e2e_)?test\\([ \t\r\n]*" "" test "${call}")
      if(NOT TARGET ${test})
        list(APPEND missing "${test} (${list})")
      endif()
    endforeach()
  endforeach()
  if(missing)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "This configuration would not build these tests:\n  ${missing}")
  endif()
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
