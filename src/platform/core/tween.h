#pragma once
// Tweens: a value animated over a duration with an ease, a delay, per-step and completion
// callbacks and a loop mode. Game time by default, real time on request. A tween whose owner
// object is destroyed is dropped without completing.
//
//   world.tweens().Scale(panel, {1, 1, 1}, 0.3f).SetEase(Ease::OutBack).SetOnComplete(...);
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace fl {

class SceneObject;

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};
float ApplyEase(Ease ease, float t);

enum class LoopType { Once, Clamp, PingPong };

class Tween {
 public:
  uint64_t id() const { return id_; }
  Tween& SetDelay(float seconds) {
    delay_ = seconds;
    return *this;
  }
  Tween& SetEase(Ease ease) {
    ease_ = ease;
    return *this;
  }
  // Called every step with the tween's value (for non-float tweens: the eased fraction).
  Tween& SetOnUpdate(std::function<void(float)> f) {
    onUpdate_ = std::move(f);
    return *this;
  }
  Tween& SetOnComplete(std::function<void()> f) {
    onComplete_ = std::move(f);
    return *this;
  }
  Tween& SetLoopOnce() {
    loop_ = LoopType::Once;
    loops_ = 1;
    return *this;
  }
  // Runs count times from the start (count <= 0: forever).
  Tween& SetLoopClamp(int count = 0) {
    loop_ = LoopType::Clamp;
    loops_ = count;
    return *this;
  }
  // Runs there and back count times (count <= 0: forever).
  Tween& SetLoopPingPong(int count = 0) {
    loop_ = LoopType::PingPong;
    loops_ = count;
    return *this;
  }
  Tween& SetIgnoreTimeScale(bool realTime = true) {
    realTime_ = realTime;
    return *this;
  }

 private:
  friend class TweenSystem;
  uint64_t id_ = 0;
  SceneObject* owner_ = nullptr;
  float duration_ = 0;
  float delay_ = 0;
  float elapsed_ = 0;
  bool started_ = false;
  bool reverse_ = false;
  bool dead_ = false;
  int loopsDone_ = 0;
  int loops_ = 1;
  LoopType loop_ = LoopType::Once;
  Ease ease_ = Ease::Linear;
  bool realTime_ = false;
  std::function<void()> onStart_;      // captures start values after the delay
  std::function<float(float)> apply_;  // eased fraction in, value out
  std::function<void(float)> onUpdate_;
  std::function<void()> onComplete_;
};

class TweenSystem {
 public:
  Tween& Value(SceneObject* owner, float from, float to, float duration, std::function<void(float)> step);
  Tween& Value(SceneObject* owner, const Color& from, const Color& to, float duration,
               std::function<void(const Color&)> step);
  Tween& Value(SceneObject* owner, const Vec3& from, const Vec3& to, float duration,
               std::function<void(const Vec3&)> step);
  Tween& Scale(SceneObject& object, const Vec3& to, float duration);
  // UI objects move their anchored position, others their local position.
  Tween& MoveX(SceneObject& object, float to, float duration);
  Tween& MoveY(SceneObject& object, float to, float duration);
  Tween& MoveLocal(SceneObject& object, const Vec3& to, float duration);
  // Turns the local Euler angles (degrees, not wrapped) to the target.
  Tween& Rotate(SceneObject& object, const Vec3& eulerTo, float duration);

  void Cancel(uint64_t id);
  // Cancels the tween `held` names unless it is `next`, and names `next` from now on: a screen's
  // newest animation takes over from the one under way.
  void Replace(uint64_t& held, uint64_t next) {
    if (held != next) Cancel(held);
    held = next;
  }
  void Cancel(const SceneObject* owner);
  bool IsTweening(const SceneObject* owner) const;
  bool IsRunning(uint64_t id) const;
  size_t Count() const;

  void Advance(float gameDelta, float realDelta);
  void DropOwnersUnder(const SceneObject& root);  // owner or its descendants destroyed
  void Clear();

 private:
  Tween& Add(SceneObject* owner, float duration);
  bool Step(Tween& t, float delta);  // true when finished
  std::vector<std::unique_ptr<Tween>> tweens_;
  uint64_t nextId_ = 1;
};

}  // namespace fl
