// Ready-made little animations for buttons, coins and other objects of a scene. Every callback may
// be empty.
#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/tween.h"

namespace lantern {

class CanvasGroup;
class Image;
class ParticleSystem;

class EffectTween final : public Component {
 public:
  // The first to wake.
  static Handle<EffectTween> Ins();

  void Awake() override;

  // ---- Pulses

  void Click(Object& obj, Vec3 startScale);
  void ShowButton(Object& obj, float time);
  // Leaves the object at scale 1, ready to be shown again.
  void CloseButton(Object& obj, Callback method, float timeWait);
  void EffectTarget(Object& obj, Callback method);
  void PlayShadow(Vec3 pos);

  // ---- Moves. The last of the first two can be stopped and paused.

  void MoveToPos(Object& obj, Vec3 target, float time, Callback method);
  void MoveToPosY(Object& obj, float target, float time, Callback callback, Ease ease, float delay);
  void StopSequence() { sMove.Kill(); }
  void PauseSequence() { sMove.Pause(); }
  void PlaySequence() { sMove.Play(); }

  void SpawnBall(Object& obj, Vec3 target, Callback callback);
  void ChangeBallFollowPath(Object& obj, std::vector<Vec3> path, Callback callback, float time);
  void ExcuteTrippleBomb(Object& obj, Vec3 target, Callback callback);
  void PushEffect(Object& obj, Vec3 pushPos, Callback callback);
  void SpinRotate(Object& obj, float time, Vec3 target, Callback callback);
  // Flies for ever, so it never calls back.
  void StarEffect(Object& obj, std::vector<Vec3> path, Callback callback);

  // ---- Fills, fades and coins

  void FillAmount(Image& img, float target, Callback method, float time);
  void FadePage(CanvasGroup& page, Callback callback);
  // With `check` the coins leave one by one and `method` follows; without, they burst out at once.
  void SpawnCoinReward(bool check, const Template& coin, Vec3 pos, Object& target, int number,
                       Callback method);
  Routine CoSpawnCoinReward(Template coin, Vec3 pos, Handle<Object> target, int number,
                            Callback method);

  // ---- Waiting

  // Until the push has ended.
  void Helper(Callback callBack);
  // Replaces a wait that is still running.
  void WaitTime(float time, Callback callBack);
  void ExcuteCallBack(const Callback& main, const Callback& callback);

  Handle<Object> shadow;
  Handle<ParticleSystem> coinEffect;
  Tween s;
  Tween sMove;
  bool isDone = false;

 private:
  void FlyCoinHome(const Tween& flight, Object& coin, Object& target, float seconds);
  Routine CallWhenDone(Callback callback);

  RoutineHandle iWait;
};

}  // namespace lantern
