# The libFuzzer program, which tools/run_fuzzer builds with the "fuzz" preset.
option(LANTERN_FUZZ "Build the fuzzer (needs clang)" OFF)
if(NOT LANTERN_FUZZ)
  return()
endif()

# Only the parsers and what they call. The linker drops the functions that lead further.
set(parser_names
  "core/(cml.*|composite_format|csv/.*|date_time|files|json_fields|strings|system_language|utils)"
  "data/.*"
  "level/(dialogue_clauses|level_info)"
  "progress/(game_keys|inventory.*|items|player_record_json|unreadable)"
  "text/(dialogue_lines|interface_texts)")
list(JOIN parser_names "|" parser_pattern)
set(parser_sources ${game_sources})
list(FILTER parser_sources INCLUDE REGEX "/src/(${parser_pattern})\\.cpp$")
add_library(parsers STATIC ${parser_sources})
target_link_libraries(parsers PUBLIC engine)

find_package(GTest REQUIRED)
sources_in(fuzz_sources tools/fuzz)
add_executable(fuzzer ${fuzz_sources} tests/support/test_world.cpp)
target_include_directories(fuzzer PRIVATE tests)
target_link_libraries(fuzzer PRIVATE parsers platform GTest::gtest)
target_link_options(fuzzer PRIVATE -fsanitize=fuzzer -Wl,--gc-sections)
add_dependencies(fuzzer art film)
