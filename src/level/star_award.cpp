/*
 * Stamps the awarded stars one after another, using a queue and a busy flag that all stars share.
 * Receive queues a star and starts it if none is running. When its clip reports that it has
 * settled, the star leaves the queue and starts the next, or tells the victory screen that the
 * stars are completed.
 */
#include "level/star_award.h"

#include "audio/audio_loader.h"
#include "data/audio.h"
#include "data/db.h"
#include "engine/animator.h"
#include "engine/run_state.h"
#include "engine/time.h"
#include "level/level_victory.h"
#include "progress/inventory.h"

namespace lantern {
namespace {

struct Stamps {
  std::deque<Handle<WVKStarAward>> queue;
  bool busy = false;
};

}  // namespace

std::deque<Handle<WVKStarAward>>& WVKStarAward::cueue() { return RunState<Stamps>().queue; }

bool& WVKStarAward::busy() { return RunState<Stamps>().busy; }

void WVKStarAward::Start() {
  // The flag is true by default, so a screen on which no star starts has nothing to wait for.
  victory_screen->stars_completed = false;
  audiosource = object().Get<AudioSource>();
  audiosource->clip = WVKAudioLoader::Instance()->GetSelectedTrack(star_sound);
  if (const auto* row = DB::AUDIO()[star_sound]) {
    audiosource->SetVolume(row->volume * Inventory::SFXVolume());
  }
  sun_beam->scale = Vec3(1.2f);
}

void WVKStarAward::OnMessage(const Message& message) {
  if (message.name == "OnStarSettled") OnStarSettled();
}

void WVKStarAward::Receive() {
  // The star stays at the front while it is stamped; OnStarSettled removes it.
  cueue().emplace_back(this);
  if (!busy()) SpawnStar();
}

void WVKStarAward::SpawnStar() {
  busy() = true;
  animator->SetEnabled(true);
  star_full->SetActive(true);
  sun_beam->SetActive(true);
  audiosource->Play();
}

void WVKStarAward::OnStarSettled() {
  StartRoutine(ScaleDownSunBeam());
  busy() = false;
  if (!cueue().empty()) cueue().pop_front();
  if (cueue().empty()) {
    victory_screen->stars_completed = true;
  } else {
    cueue().front()->SpawnStar();
  }
}

Routine WVKStarAward::ScaleDownSunBeam() {
  Vec3 scale = sun_beam->scale;
  while (scale.x > 0) {
    scale -= Vec3(Vec2(sunburst_fade_speed * Time::Delta()), 0);
    // Stops at exactly zero width, which ends the loop. At the default speed, shrinking from 1.2
    // takes about 2.4 seconds.
    if (scale.x < 0) scale = Vec3(0, 0, 1);
    sun_beam->scale = scale;
    co_await NextFrame();
  }
}

}  // namespace lantern
