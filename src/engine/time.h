// The game advances in steps of exactly 1/60 s. Game time is stretched by the time scale; real time
// counts the steps themselves. Only the wall clock knows about the world outside.
#pragma once

#include <cstdint>

namespace lantern::Time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kRealDelta = 1.f / kFramesPerSecond;
inline constexpr float kFixedDelta = 0.02f;

// The game time that this frame covers.
float Delta();
// Game time and real time since the start.
double Now();
double RealNow();
std::int64_t Frame();

// A new scale counts from the next frame.
float Scale();
void SetScale(float scale);

// Whole seconds since 1970 in UTC, by the user's clock.
std::int64_t UnixSeconds();

// The World calls this at the start of each frame.
void BeginFrame(bool game_time_runs);

}  // namespace lantern::Time
