// Tweens, sequences and delayed calls. Each starts by itself, takes its first step in the next
// frame, counts game time unless marked RealTime, and ends silently when its owner is destroyed.
// Deactivating the owner does not stop it.
//
//   TweenScale(icon, Vec3(1.2f), 0.1f).SetEase(Ease::kOutQuad).OnComplete([this] { Settle(); });
//   Sequence(*this).Append(TweenMove(coin, purse, 1)).Join(TweenScale(coin, Vec3(0.1f), 1));
//   After(*this, 0.5f, [this] { Strike(); });
//
// A callback may use whatever lives as long as the owner; anything else it holds by Handle.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ease.h"
#include "engine/event.h"
#include "engine/math.h"

namespace lantern {

class Fadeable;
struct TweenState;

// Refers to a tween; empty at first, and harmless once the tween has ended.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  // Linear unless set.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // With `back_and_forth` every second run plays backwards (single tweens only).
  Tween SetLoops(int runs, bool back_and_forth = false) const;
  Tween RealTime() const;
  Tween OnComplete(Callback call) const;

  // For a Sequence: after everything so far, or together with what was appended last.
  Tween Append(const Tween& part) const;
  Tween Join(const Tween& part) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Callback call) const;

  bool active() const;
  // Ends it where it stands, without completing.
  void Kill() const;
  void Pause() const;
  void Play() const;

 private:
  std::weak_ptr<TweenState> state_;
};

// The object is the owner. Each starts from the value that it finds when its delay is over.
Tween TweenMove(Object& object, Vec3 world_position, float seconds);
Tween TweenMoveX(Object& object, float world_x, float seconds);
Tween TweenMoveY(Object& object, float world_y, float seconds);
Tween TweenAnchoredPosition(Object& object, Vec2 position, float seconds);
Tween TweenScale(Object& object, Vec3 scale, float seconds);
// To these very angles, however many turns away; see NearestAngles for the short way round.
Tween TweenRotate(Object& object, Vec3 degrees, float seconds);
// From where the object stands, along a Catmull-Rom curve through the world points.
Tween TweenPath(Object& object, std::vector<Vec3> points, float seconds);
Tween TweenAlpha(Fadeable& target, float alpha, float seconds);
Tween TweenValue(const Living& owner, float from, float to, float seconds,
                 std::function<void(float)> apply);

// The angles equal to `to` that lie within half a turn of `from`.
Vec3 NearestAngles(Vec3 from, Vec3 to);

Tween Sequence(const Living& owner);

// Kills the tweens and sequences that `owner` itself owns. Delayed calls go on.
void CancelTweens(const Living& owner);

Tween After(const Living& owner, float seconds, Callback call);
// An interval shorter than a frame calls several times in one frame.
Tween Every(const Living& owner, float first_after, float interval, Callback call);

}  // namespace lantern
