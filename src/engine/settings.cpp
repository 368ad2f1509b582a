/*
 * Reads settings.json into a flat map of names to text and answers lookups from it. The file is
 * read when the run first gets or overrides a setting, and the map then serves until the run ends.
 * A missing file counts as no settings, and a malformed one does too, after a warning that gives
 * the place of the fault.
 */
#include "engine/settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/launch.h"
#include "engine/log.h"
#include "engine/run_state.h"

namespace lantern::Settings {
namespace {

// The root is at depth 0, so eight levels of groups below it are accepted and a ninth throws.
constexpr int kDeepestNesting = 8;

void Flatten(const nlohmann::json& group, const std::string& prefix, int depth, Values& values) {
  if (depth > kDeepestNesting) throw std::invalid_argument("its objects are nested too deeply");
  // Arrays are flattened as well, with the index as the key: "sizes": [5, 6] becomes sizes.0 and
  // sizes.1.
  for (const auto& [key, value] : group.items()) {
    const std::string name = value.is_structured() ? prefix + key + "." : prefix + key;
    if (value.is_structured()) {
      Flatten(value, name, depth + 1, values);
    } else if (!value.is_null()) {
      // A string is stored without the quotes that dump would add. Nulls are left out, so that Get
      // returns the fallback for them.
      values[name] = value.is_string() ? value.get<std::string>() : value.dump();
    }
  }
}

std::string PlaceOf(std::string_view text, std::size_t byte) {
  const std::string_view before = text.substr(0, std::max<std::size_t>(byte, 1) - 1);
  const auto line_start = before.rfind('\n') + 1;
  return fmt::format("line {}, column {}", std::ranges::count(before, '\n') + 1,
                     before.size() - line_start + 1);
}

Values ReadFile() {
  const std::string path = Launch().data_folder + "/settings.json";
  const std::ifstream file(path);
  if (Launch().data_folder.empty() || !file) return {};
  std::ostringstream text;
  text << file.rdbuf();
  try {
    return Parse(text.str());
  } catch (const std::invalid_argument& fault) {
    Log::Warning(fmt::format("{} is ignored: {}", path, fault.what()));
    return {};
  }
}

struct Loaded {
  // Runs when RunState makes the object, so later changes to the file go unnoticed until the next
  // run.
  Values values = ReadFile();
};

}  // namespace

Values Parse(std::string_view json) {
  nlohmann::json root;
  // The library's own messages quote the text, which may hold a key.
  try {
    root = nlohmann::json::parse(json);
  } catch (const nlohmann::json::parse_error& error) {
    throw std::invalid_argument("it stops being JSON at " + PlaceOf(json, error.byte));
  } catch (const nlohmann::json::out_of_range&) {
    throw std::invalid_argument("it holds a number that is too large");
  }
  if (!root.is_object()) throw std::invalid_argument("it must be one JSON object");
  Values values;
  Flatten(root, "", 0, values);
  return values;
}

std::string Get(std::string_view name, std::string_view fallback) {
  const auto& values = RunState<Loaded>().values;
  const auto found = values.find(name);
  return found == values.end() ? std::string(fallback) : found->second;
}

std::string Address(std::string_view host_name, std::string_view path) {
  // Trailing slashes are dropped so that a path beginning with one does not double it; the path
  // must bring its own. A host of nothing but slashes counts as not set.
  std::string host = Get(host_name);
  while (host.ends_with('/')) host.pop_back();
  if (host.empty()) return "";
  if (host.find("://") == std::string::npos) host.insert(0, "https://");
  return host.append(path);
}

void Override(std::string_view name, std::string value) {
  // RunState loads the file first if need be, so the file cannot later replace the overriding
  // value.
  RunState<Loaded>().values[std::string(name)] = std::move(value);
}

}  // namespace lantern::Settings
