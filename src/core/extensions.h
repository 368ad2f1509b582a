// Shorthands for showing and hiding, for calling back later, and for replacing items of a list.
#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/object.h"

namespace lantern {
namespace Extension {

// Of an object, or of the object that a component sits on.
inline void Show(const Living& target) { target.object().SetActive(true); }
inline void Hide(const Living& target) { target.object().SetActive(false); }

template <typename T>
T* Cast(Component* behaviour) {
  return dynamic_cast<T*>(behaviour);
}

}  // namespace Extension

namespace Extensions {

// These run as routines on `runner`, so they never call back once its object has been deactivated.
// A delay of 0 lasts until the next frame in game time, and no time at all in real time.
void StartDelayMethod(Component& runner, float time, Callback callback);
void StartDelayMethodRealTime(Component& runner, float time, Callback callback);
Routine Delay(float time, Callback callback);
Routine DelayReal(float time, Callback callback);

// Replaces the first match and answers its position, or -1.
template <typename T>
int Replace(std::vector<T>& source, const T& oldValue, const T& newValue) {
  const auto found = std::find(source.begin(), source.end(), oldValue);
  if (found == source.end()) return -1;
  *found = newValue;
  return static_cast<int>(found - source.begin());
}

// A lazy view of a sequence that stays as it is, with every match replaced.
template <typename Sequence, typename T>
auto Replace(const Sequence& source, T oldValue, T newValue) {
  return std::views::transform(source,
                               [=](const T& item) { return item == oldValue ? newValue : item; });
}

template <typename T>
void ReplaceAll(std::vector<T>& source, T oldValue, T newValue) {
  std::replace(source.begin(), source.end(), oldValue, newValue);
}

}  // namespace Extensions
}  // namespace lantern
