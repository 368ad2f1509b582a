/*
 * Answers the engine's questions about the machine from Linux clocks, environment variables,
 * network interfaces and /proc. Nothing is cached, so each call reads the current state. A
 * simulated run skips the network query and the opening of links.
 */
#include "platform/desktop.h"

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "platform/owned.h"

namespace lantern {
namespace {

double SecondsOn(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

double SystemClock::Wall() const { return SecondsOn(CLOCK_REALTIME); }

// This clock goes on counting while the machine sleeps and is not moved when the wall clock is
// set.
double SystemClock::SinceBoot() const { return SecondsOn(CLOCK_BOOTTIME); }

// The kernel picks a new id at each boot, which tells whether two SinceBoot values can be
// compared. The id is empty if the file cannot be read.
std::string SystemClock::BootId() const {
  std::string id;
  std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
  return id;
}

std::string Desktop::Locale() const {
  const std::string language = Environment("LANG");
  // Cuts off the encoding and the variant: "de_DE.UTF-8" gives "de_DE". Without either, the whole
  // text stays.
  return language.empty() ? "C" : language.substr(0, language.find_first_of(".@"));
}

std::string Desktop::AccountName() const { return Environment("USER"); }

bool Desktop::HasNetwork() const {
  ifaddrs* first = nullptr;
  // A query that fails counts as having a network.
  if (simulated_ || getifaddrs(&first) != 0) return true;
  const Owned<ifaddrs, freeifaddrs> interfaces(first);
  for (const ifaddrs* each = first; each; each = each->ifa_next) {
    if ((each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK)) return true;
  }
  return false;
}

void Desktop::OpenUrl(const std::string& url) {
  if (simulated_) return Log::Info(fmt::format("would open {}", url));
  if (SDL_OpenURL(url.c_str()) != 0)
    Log::Warning(fmt::format("{} cannot be opened: {}", url, SDL_GetError()));
}

std::string DefaultDataFolder() {
  // A relative path is passed over, and the choice falls to HOME.
  if (const std::string data = Environment("XDG_DATA_HOME"); data.starts_with('/'))
    return data + "/copper-lantern";
  if (const std::string home = Environment("HOME"); !home.empty())
    return home + "/.local/share/copper-lantern";
  throw FatalError("HOME is not set; name a folder for the saves with --data");
}

std::string ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace lantern
