// Which release of the game this is. The options window shows it.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace lantern {

struct TrackedBundleVersion {
  static const TrackedBundleVersion Current;
  // The releases before it, oldest first. There has been none yet.
  static const std::span<const TrackedBundleVersion> History;
  static constexpr std::string_view bundleIdentifier = "com.quenmoor.wvk";

  std::string ToString() const { return std::string(version); }

  std::string_view version;
};

inline constexpr TrackedBundleVersion TrackedBundleVersion::Current{"1.0.9"};
inline constexpr std::span<const TrackedBundleVersion> TrackedBundleVersion::History{};

}  // namespace lantern
