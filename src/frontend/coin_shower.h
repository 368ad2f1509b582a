// A burst of coins that fly, one after another, from around a point to the purse. The caller hears
// of every coin that lands, so that it can count a balance up. The shower removes itself.
#pragma once

#include <string>

#include "engine/ease.h"
#include "engine/object.h"

namespace lantern {

struct Sprite;

class UICoinShower final : public Component {
 public:
  // `origin` is a place within the scene's "PreGamePopups", `destination` a world position, and
  // `randomize` half the size of the area in which coins appear. There is always at least one coin.
  static Handle<UICoinShower> SpawnInstance(Vec3 origin, Vec3 destination, Vec3 randomize,
                                            Callback response, Callback onComplete, int shower_cap);

  void Start() override;

  const Sprite* coin_sprite = nullptr;
  float coin_scale = 1;
  // Flights per second.
  float speed = 1;
  std::string coin_rain_audio = "COIN";
  Ease curve = Ease::kLinear;

  Vec3 origin{0};
  Vec3 destination{0};
  Vec3 random_radius{0};
  int shower_cap = 0;
  // Coins in flight.
  int instances = 0;
  Callback onDestinationReached;
  Callback onComplete;

 private:
  Routine Emit();
  Object& MakeCoin(int number);
  Routine Fly(Handle<Object> coin);

  bool emitting_ = false;
};

}  // namespace lantern
