# Most of the time that a file takes to compile goes into the same few headers. The sanitizer builds,
# which are mostly made from nothing, compile those once. The release build does without, so that it
# keeps its ccache hits and shows any include that a file has forgotten.
option(LANTERN_PRECOMPILE "Precompile the common headers" OFF)
if(NOT LANTERN_PRECOMPILE)
  return()
endif()

set(common_headers <algorithm> <any> <array> <cmath> <coroutine> <functional> <map> <memory> <mutex>
  <optional> <span> <string> <variant> <vector> <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp>
  <glm/mat4x4.hpp>)
target_precompile_headers(engine PRIVATE ${common_headers})
target_precompile_headers(game PRIVATE ${common_headers})
if(LANTERN_TESTS)
  target_precompile_headers(scenarios_tests PRIVATE ${common_headers} <gmock/gmock.h> <nlohmann/json.hpp>)
endif()
