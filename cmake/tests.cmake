# Each folder of tests/ becomes one program; tests/support is shared by all of them.
option(LANTERN_TESTS "Build the tests" ON)
if(NOT LANTERN_TESTS)
  return()
endif()

enable_testing()
find_package(GTest REQUIRED)

sources_in(support_sources tests/support)
list(FILTER support_sources EXCLUDE REGEX "/game\\.cpp$")
add_library(test_support STATIC ${support_sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC platform GTest::gmock)

# Apart from the rest, so that the engine's and the platform's tests link without the game.
add_library(game_harness STATIC tests/support/game.cpp)
target_link_libraries(game_harness PUBLIC test_support app)

file(GLOB test_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/*)
list(REMOVE_ITEM test_folders support)
foreach(folder IN LISTS test_folders)
  sources_in(test_sources tests/${folder})
  if(NOT test_sources)
    continue()
  endif()
  add_executable(${folder}_tests ${test_sources})
  target_link_libraries(${folder}_tests PRIVATE test_support)
  if(NOT folder MATCHES "^(engine|platform)$")
    target_link_libraries(${folder}_tests PRIVATE game game_harness)
  endif()
  add_dependencies(${folder}_tests art film)
  if(NOT folder STREQUAL "scenarios")
    add_test(NAME ${folder} COMMAND ${folder}_tests)
  endif()
endforeach()

# The scenarios take longer than all the rest together, so they are dealt out to several processes.
set(shards 6)
foreach(shard RANGE 1 ${shards})
  math(EXPR index "${shard} - 1")
  add_test(NAME scenarios_${shard} COMMAND scenarios_tests)
  set_tests_properties(scenarios_${shard} PROPERTIES
    ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
endforeach()

# These listen to the sound device and look at the pixels themselves.
target_link_libraries(audio_tests PRIVATE PkgConfig::Device)
target_link_libraries(platform_tests PRIVATE PkgConfig::Device)
add_dependencies(app_tests copper-lantern)

# The game builds its first scene on another thread while its window opens. Under ThreadSanitizer,
# any race on the way to the first level stops it, and fails this test.
if(CMAKE_CXX_FLAGS MATCHES "sanitize=thread")
  add_test(NAME windowed_start COMMAND app_tests --gtest_filter=Program.PlaysInARealWindow*)
  set_tests_properties(windowed_start PROPERTIES ENVIRONMENT
    "TSAN_OPTIONS=halt_on_error=1 suppressions=${PROJECT_SOURCE_DIR}/tests/app/thread_sanitizer.supp")
endif()

# Short rounds of the players in tools/, who know the game only from outside.
add_test(NAME bot COMMAND ${PROJECT_SOURCE_DIR}/tools/bot --game $<TARGET_FILE:copper-lantern>
  --seeds 1 --levels 20 --chart campaign.svg)
add_test(NAME monkey COMMAND ${PROJECT_SOURCE_DIR}/tools/monkey --game $<TARGET_FILE:copper-lantern>
  --sessions 8 --frames 10000)
add_test(NAME saboteur COMMAND ${PROJECT_SOURCE_DIR}/tools/saboteur
  --game $<TARGET_FILE:copper-lantern> --kills 20 --jobs 2)
