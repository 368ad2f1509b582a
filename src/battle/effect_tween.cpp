/*
 * Builds short tween sequences for scene objects and runs a callback when they end. Most methods
 * leave their newest sequence in `s`, while the two general moves use `sMove`, which is the one
 * that can be stopped and paused from outside. Each call overwrites the stored tween, so with
 * several objects in motion only the last one can be reached through it. A push also clears
 * `isDone` and sets it again at its end, which is what the waiting routine polls.
 */
#include "battle/effect_tween.h"

#include <utility>

#include "core/pool.h"
#include "engine/image.h"
#include "engine/particles.h"
#include "engine/random.h"

namespace lantern {
namespace {

constexpr Ease kDefaultEase = Ease::kOutQuad;

struct ScaleStep {
  float scale;
  float seconds;
};

void Call(const Callback& callback) {
  if (callback) callback();
}

// Runs the steps one after another. Each scale is a multiple of `unit`, not of the scale before
// it: a click with a start scale of 2 shrinks to 1.6 and returns to 2.
Tween ScaleThrough(Object& obj, Vec3 unit, std::initializer_list<ScaleStep> steps) {
  Tween sequence = Sequence(obj);
  for (const ScaleStep& step : steps) {
    sequence.Append(TweenScale(obj, unit * step.scale, step.seconds));
  }
  return sequence;
}

// Wraps the tween in a sequence of its own, so an ease set on the tween stays with it, and more
// tweens can be joined to the result.
Tween Play(Object& obj, const Tween& tween, Callback callback) {
  return Sequence(obj).Append(tween).OnComplete(std::move(callback));
}

Routine CallAfter(float seconds, Callback callback) {
  co_await Seconds(seconds);
  Call(callback);
}

}  // namespace

Handle<EffectTween> EffectTween::Ins() { return RunState<Handle<EffectTween>>(); }

void EffectTween::Awake() {
  // A later instance does not take the place of one that is still there.
  if (!Ins()) RunState<Handle<EffectTween>>() = this;
}

void EffectTween::Click(Object& obj, Vec3 startScale) {
  s = ScaleThrough(obj, startScale, {{0.8f, 0.1f}, {1, 0.1f}});
}

void EffectTween::ShowButton(Object& obj, float time) {
  // The pulse lasts `time` plus 0.55 seconds: with 0.3 the steps take 0.5, 0.15, 0.1 and 0.1,
  // together 0.85.
  s = ScaleThrough(obj, Vec3(1), {{1.5f, time + 0.2f}, {0.9f, 0.15f}, {1.2f, 0.1f}, {1, 0.1f}});
}

void EffectTween::CloseButton(Object& obj, Callback method, float timeWait) {
  // The swollen size is worked out now, before the wait, so a change of scale during `timeWait`
  // does not alter it.
  s = Sequence(obj)
          .AppendInterval(timeWait)
          .Append(TweenScale(obj, obj.scale * 1.2f, 0.2f))
          .Append(TweenScale(obj, Vec3(0), 0.3f))
          .OnComplete([&obj, method] {
            // The scale is restored before the callback, so `method` already finds the object at
            // full size.
            obj.scale = Vec3(1);
            Call(method);
          });
}

void EffectTween::EffectTarget(Object& obj, Callback method) {
  // Coins that land in quick succession call this while an earlier pulse may still run, so each
  // pulse starts from 1 and not from a half-grown size.
  obj.scale = Vec3(1);
  s = ScaleThrough(obj, Vec3(1), {{1.1f, 0.2f}, {0.9f, 0.15f}, {1.05f, 0.1f}, {1, 0.1f}})
          .OnComplete(std::move(method));
}

void EffectTween::PlayShadow(Vec3 pos) {
  Object& blot = *shadow;
  blot.SetPosition(pos);
  blot.scale = Vec3(0);
  // The blot grows for 0.2 seconds and then vanishes at once, without shrinking.
  TweenScale(blot, Vec3(0.7f), 0.2f).SetEase(kDefaultEase).OnComplete([&blot] {
    blot.scale = Vec3(0);
  });
}

void EffectTween::MoveToPos(Object& obj, Vec3 target, float time, Callback method) {
  sMove = Play(obj, TweenMove(obj, target, time), std::move(method));
}

void EffectTween::MoveToPosY(Object& obj, float target, float time, Callback callback, Ease ease,
                             float delay) {
  sMove = Sequence(obj)
              .AppendInterval(delay)
              .Append(TweenMoveY(obj, target, time).SetEase(ease))
              .OnComplete(std::move(callback));
}

void EffectTween::SpawnBall(Object& obj, Vec3 target, Callback callback) {
  s = Play(obj, TweenMove(obj, target, 0.5f), std::move(callback));
}

void EffectTween::ChangeBallFollowPath(Object& obj, std::vector<Vec3> path, Callback callback,
                                       float time) {
  s = Play(obj, TweenPath(obj, std::move(path), time), std::move(callback));
}

void EffectTween::ExcuteTrippleBomb(Object& obj, Vec3 target, Callback callback) {
  const Vec3 up(0, 1, 0);
  const Vec3 right(1, 0, 0);
  // A diamond around the target, then its centre. For a target at (0, 0) the points are (0, 1),
  // (-1, 0), (0, -1), (1, 0) and (0, 0).
  const std::vector<Vec3> loop = {target + up, target - right, target - up, target + right, target};
  s = Play(obj, TweenPath(obj, loop, 0.5f).SetEase(Ease::kOutQuad), std::move(callback));
}

void EffectTween::PushEffect(Object& obj, Vec3 pushPos, Callback callback) {
  const Vec3 start = obj.Position();
  // Normalizing a zero vector gives no usable direction, so a push from the object's own position
  // moves it nowhere but still runs its full time and calls back.
  const Vec3 away = start == pushPos ? Vec3(0) : glm::normalize(start - pushPos);
  isDone = false;
  // All three goals are measured from the start, so the object ends exactly where it began. Pushed
  // from x = 0 while at x = 3, it goes to 3.1, back to 2.95 and then to 3.
  s = Sequence(obj)
          .Append(TweenMove(obj, start + away * 0.1f, 0.15f).SetEase(Ease::kOutQuart))
          .Append(TweenMove(obj, start - away * 0.05f, 0.15f))
          .Append(TweenMove(obj, start, 0.15f))
          .OnComplete([self = Handle(this), callback] {
            // The push's own callback runs before the flag is set, so those waiting in Helper come
            // after it. The handle is checked because the sequence belongs to `obj`, which may
            // outlive this component.
            Call(callback);
            if (self) self->isDone = true;
          });
}

void EffectTween::SpinRotate(Object& obj, float time, Vec3 target, Callback callback) {
  s = Play(obj,
           TweenRotate(obj, NearestAngles(obj.rotation, target), time).SetEase(Ease::kInOutCirc),
           std::move(callback));
}

void EffectTween::StarEffect(Object& obj, std::vector<Vec3> path, Callback callback) {
  // The spin is joined to the path, so both fill the same two seconds: three full turns on each
  // round.
  s = Play(obj, TweenPath(obj, std::move(path), 2).SetEase(Ease::kInExpo), std::move(callback))
          .Join(TweenRotate(obj, {0, 0, -1080}, 2).SetEase(Ease::kInExpo))
          .SetLoops(Tween::kForever);
}

void EffectTween::FillAmount(Image& img, float target, Callback method, float time) {
  TweenValue(img, img.fill_amount, target, time, [&img](float fill) { img.fill_amount = fill; })
      .SetEase(kDefaultEase)
      .OnComplete(std::move(method));
}

void EffectTween::FadePage(CanvasGroup& page, Callback callback) {
  s = Play(page.object(), TweenAlpha(page, 0, 0.2f), std::move(callback));
}

void EffectTween::SpawnCoinReward(bool check, const Template& coin, Vec3 pos, Object& target,
                                  int number, Callback method) {
  // Placed once for the whole reward; each coin that lands then plays it here.
  coinEffect->object().SetPosition(target.Position() - Vec3(0.65f, 0, 0));
  if (check) {
    StartRoutine(CoSpawnCoinReward(coin, pos, target, number, std::move(method)));
    return;
  }
  for (int i = 0; i < number; ++i) {
    Object& piece = SmartPool::Instance()->Spawn(coin, pos, Vec3(0));
    piece.scale = Vec3(Random::Range(0.5f, 0.8f));
    const Vec3 scattered(Vec2(pos) + Random::InsideUnitCircle(), 0);
    // Each coin waits 0.05 seconds longer than the one before, so they burst out together but
    // arrive in a row: coin 0 sets off for the target after 0.3 seconds, coin 4 after 0.5.
    s = Sequence(piece)
            .Append(TweenMove(piece, scattered, 0.1f))
            .AppendInterval(0.2f + 0.05f * static_cast<float>(i));
    FlyCoinHome(s, piece, target, 0.75f);
  }
}

// The template and the handle are taken by value because the routine goes on after its caller has
// returned, when references to the caller's arguments might no longer hold.
Routine EffectTween::CoSpawnCoinReward(Template coin, Vec3 pos, Handle<Object> target, int number,
                                       Callback method) {
  for (int i = 0; i < number; ++i) {
    co_await Seconds(0.075f);
    Object& piece = SmartPool::Instance()->Spawn(coin, pos, Vec3(0));
    piece.scale = Vec3(0.8f);
    s = Sequence(piece);
    FlyCoinHome(s, piece, *target, 1);
  }
  // The last coin flies for one second, so this leaves a quarter of a second after it lands. Four
  // coins take 0.3 + 1.25 = 1.55 seconds until `method` runs; with none it still runs, after 1.25.
  co_await Seconds(1.25f);
  Call(method);
}

// Adds the last leg to a flight that may already have steps: the coin moves and shrinks at the
// same time, after whatever was appended before.
void EffectTween::FlyCoinHome(const Tween& flight, Object& coin, Object& target, float seconds) {
  flight
      .Append(TweenMove(coin, target.Position() - Vec3(0.7f, 0, 0), seconds).SetEase(kDefaultEase))
      .Join(TweenScale(coin, Vec3(0.1f), seconds).SetEase(kDefaultEase))
      .OnComplete([self = Handle(this), &coin, purse = Handle(target)] {
        // The coin is hidden even if the target or this component has gone by then; only the
        // sparkle and the pulse need them.
        coin.SetActive(false);
        if (!self || !purse) return;
        self->coinEffect->Play();
        self->EffectTarget(*purse, {});
      });
}

void EffectTween::Helper(Callback callBack) { StartRoutine(CallWhenDone(std::move(callBack))); }

// The flag starts out false, so a wait begun before the first push lasts until some push has
// ended. After a finished push the callback runs without a frame's delay in this loop.
Routine EffectTween::CallWhenDone(Callback callback) {
  while (!isDone) co_await NextFrame();
  Call(callback);
}

void EffectTween::WaitTime(float time, Callback callBack) {
  // The callback of the stopped wait is dropped, not run early.
  iWait.Stop();
  iWait = StartRoutine(CallAfter(time, std::move(callBack)));
}

void EffectTween::ExcuteCallBack(const Callback& main, const Callback& callback) {
  Call(main);
  Call(callback);
}

}  // namespace lantern
