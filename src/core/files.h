// Whole files in and out, for the few things that are not kept in the preferences.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lantern {

std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes beside the file and renames, so that a crash or a full disk leaves the old content whole.
[[nodiscard]] bool ReplaceFile(const std::string& path, std::string_view content);

}  // namespace lantern
