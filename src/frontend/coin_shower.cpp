/*
 * Runs a coin shower as a set of routines. SpawnInstance fills in the prefab's fields, Start
 * launches Emit, and Emit makes the coins one by one and starts a Fly for each. They share
 * `instances` and `emitting_`, by which a landing coin knows whether it is the last; that one
 * stops the sound, reports completion and removes the shower.
 */
#include "frontend/coin_shower.h"

#include <algorithm>

#include "audio/audio_loader.h"
#include "engine/image.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace lantern {
namespace {

constexpr int kCoinRainSource = 1;

}  // namespace

Handle<UICoinShower> UICoinShower::SpawnInstance(Vec3 origin, Vec3 destination, Vec3 randomize,
                                                 Callback response, Callback onComplete,
                                                 int shower_cap) {
  UICoinShower& shower = *Instantiate("Prefabs/CoinShowerPrefab").Get<UICoinShower>();
  shower.origin = origin;
  shower.destination = destination;
  shower.random_radius = randomize;
  shower.shower_cap = shower_cap;
  shower.onDestinationReached = std::move(response);
  shower.onComplete = std::move(onComplete);
  return shower;
}

void UICoinShower::Start() {
  instances = 0;
  StartRoutine(Emit());
}

Routine UICoinShower::Emit() {
  WVKAudioLoader::Instance()->Play(coin_rain_audio, kCoinRainSource);
  for (int made = 0;;) {
    Object& coin = MakeCoin(made++);
    // Updated before the coin flies, so that the last Fly sees that no more follow. With a cap of
    // 3 it is true after two coins and false at the third.
    emitting_ = made < shower_cap;
    ++instances;
    StartRoutine(Fly(coin));
    if (!emitting_) co_return;
    const float pause = Random::Range(0.f, 0.04f);
    co_await Seconds(pause);
  }
}

Object& UICoinShower::MakeCoin(int number) {
  Object& coin =
      Object::Create("GoldenShowerMist" + std::to_string(number), FindObject("PreGamePopups"));
  const Vec3 scatter{Random::Range(-random_radius.x, random_radius.x),
                     Random::Range(-random_radius.y, random_radius.y), 0};
  coin.SetLocalPosition(origin + scatter);
  coin.size = {42, 39};
  coin.scale = Vec3(coin_scale);
  Image& image = coin.Add<Image>();
  image.sprite = coin_sprite;
  image.preserve_aspect = true;
  // Lifts the coin a further 1 to 15 units above its scattered place.
  coin.anchored_position.y += Random::Range(1.f, 15.f);
  return coin;
}

Routine UICoinShower::Fly(Handle<Object> coin) {
  const Vec3 start = coin->Position();
  for (float t = 0; t < 1;) {
    // Capped at 1 to end the flight on the curve's last point. At a speed of 2 a flight takes half
    // a second.
    t = std::min(t + Time::Delta() * speed, 1.f);
    coin->SetPosition(Lerp(start, destination, Clamp01(Eased(curve, t))));
    co_await EndOfFrame();
  }
  if (onDestinationReached) onDestinationReached();
  coin->Destroy();
  // A fast coin can land before the next one is made.
  if (--instances > 0 || emitting_) co_return;

  // Reached by one coin per shower, the last to land.
  WVKAudioLoader::Instance()->StopPlaying(kCoinRainSource);
  if (onComplete) onComplete();
  co_await Seconds(2);
  object().Destroy();
}

}  // namespace lantern
