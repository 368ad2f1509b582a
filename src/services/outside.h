// How the game reaches a service outside itself: `Outside<AdClient>()`.
//
// Each such interface declares a static Connect, and whoever implements the service defines it. In
// this build that is src/standins; a real client takes a stand-in's place at link time.
#pragma once

#include <memory>

#include "engine/run_state.h"

namespace lantern {

template <typename Service>
Service& Outside() {
  auto& service = RunState<std::unique_ptr<Service>>();
  if (!service) service = Service::Connect();
  return *service;
}

// Puts another implementation in place for this run. Call it before the service is first used.
template <typename Service, typename Implementation>
Implementation& UseOutside() {
  auto service = std::make_unique<Implementation>();
  Implementation& used = *service;
  RunState<std::unique_ptr<Service>>() = std::move(service);
  return used;
}

}  // namespace lantern
