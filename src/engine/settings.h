// Hosts, keys and ids, from the optional settings.json in the data folder. The game never writes
// the file, and never logs a value from it.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace lantern::Settings {

using Values = std::map<std::string, std::string, std::less<>>;

// Members of nested objects are named with dots: "upload.host". Numbers and switches read as their
// JSON text. Throws std::invalid_argument, naming the place but none of the text, when malformed.
Values Parse(std::string_view json);

std::string Get(std::string_view name, std::string_view fallback = "");

// The web address of `path` on the host of that name, https unless the host says otherwise. Empty
// when the host is not set, which switches its feature off.
std::string Address(std::string_view host_name, std::string_view path);

// For the rest of this run only.
void Override(std::string_view name, std::string value);

}  // namespace lantern::Settings
