// Ownership of what the C libraries hand out: Owned<SDL_Window, SDL_DestroyWindow>.
#pragma once

#include <memory>

namespace lantern {

template <auto kRelease>
struct Releaser {
  void operator()(auto* resource) const { kRelease(resource); }
};

template <typename T, auto kRelease>
using Owned = std::unique_ptr<T, Releaser<kRelease>>;

}  // namespace lantern
