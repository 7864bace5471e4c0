/*
 * Runs timed animations of values and scene objects. A factory method adds a tween whose apply_
 * function turns an eased fraction into a change; Advance then steps each live tween once per
 * call, with game or real time, and Step takes it through delay, start, legs and loops. Cancelling
 * only marks a tween dead, and Advance erases the dead after its loop, so callbacks can cancel or
 * add tweens while it runs. Object tweens hold a bare reference to their object, so
 * DropOwnersUnder has to run before that object is destroyed.
 */
#include "platform/core/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/object.h"

namespace fl {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of the same steepness that meet at 1, with low points rising from 0 to 0.75,
// 0.9375 and 0.984375. For t = 0.5 the second applies: 0.5 - 1.5 / 2.75 is about -0.0455, and the
// result is 0.765625.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InPow(float t, int p) { return std::pow(t, static_cast<float>(p)); }
float OutPow(float t, int p) { return 1 - std::pow(1 - t, static_cast<float>(p)); }
float InOutPow(float t, int p) {
  return t < 0.5f ? std::pow(2.0f, static_cast<float>(p - 1)) * std::pow(t, static_cast<float>(p))
                  : 1 - std::pow(-2 * t + 2, static_cast<float>(p)) / 2;
}

}  // namespace

// Maps progress to eased progress. The early returns make both ends exact for each curve and keep
// the square roots of the Circ curves in range. In between, Back and Elastic leave 0 to 1: InBack
// at 0.5 is about -0.088.
float ApplyEase(Ease e, float t) {
  constexpr float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1;
  constexpr float c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5f;
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InQuad: return InPow(t, 2);
    case Ease::OutQuad: return OutPow(t, 2);
    case Ease::InOutQuad: return InOutPow(t, 2);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    case Ease::InQuint: return InPow(t, 5);
    case Ease::OutQuint: return OutPow(t, 5);
    case Ease::InOutQuint: return InOutPow(t, 5);
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo: return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InBack: return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack: return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    case Ease::InOutBack:
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    case Ease::InElastic: return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
    case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
    case Ease::InOutElastic:
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                      : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5)) / 2 + 1;
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    // Each half is a bounce squeezed into half the time and height: t = 0.25 gives (1 -
    // OutBounce(0.5)) / 2, about 0.117.
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  return t;
}

// The tween lives on the heap, so the returned reference survives growth of tweens_, but not the
// erase in Advance once the tween is dead. Ids count up and are not reused. A negative duration
// becomes 0, which finishes in the first step after the delay.
Tween& TweenSystem::Add(SceneObject* owner, float duration) {
  auto t = std::make_unique<Tween>();
  t->id_ = nextId_++;
  t->owner_ = owner;
  t->duration_ = std::max(0.0f, duration);
  tweens_.push_back(std::move(t));
  return *tweens_.back();
}

Tween& TweenSystem::Value(SceneObject* owner, float from, float to, float duration, std::function<void(float)> step) {
  Tween& t = Add(owner, duration);
  t.apply_ = [from, to, step = std::move(step)](float f) {
    const float v = Lerp(from, to, f);
    if (step) step(v);
    // The returned value is what Step passes to onUpdate_. The Color and Vec3 forms have no single
    // number to report and return the eased fraction instead.
    return v;
  };
  return t;
}

Tween& TweenSystem::Value(SceneObject* owner, const Color& from, const Color& to, float duration,
                          std::function<void(const Color&)> step) {
  Tween& t = Add(owner, duration);
  t.apply_ = [from, to, step = std::move(step)](float f) {
    if (step) step(Lerp(from, to, f));
    return f;
  };
  return t;
}

Tween& TweenSystem::Value(SceneObject* owner, const Vec3& from, const Vec3& to, float duration,
                          std::function<void(const Vec3&)> step) {
  Tween& t = Add(owner, duration);
  t.apply_ = [from, to, step = std::move(step)](float f) {
    if (step) step(from + (to - from) * f);
    return f;
  };
  return t;
}

namespace {

// Shared state of a tween that reads its start value when it begins (after its delay).
template <class V>
struct StartAndEnd {
  V from{};
  V to{};
};

}  // namespace

Tween& TweenSystem::Scale(SceneObject& o, const Vec3& to, float duration) {
  Tween& t = Add(&o, duration);
  // Shared because two separate functions need the same state: onStart_ writes from, apply_ reads
  // it. Reading the scale there, not here, lets a delayed tween start from whatever the scale is
  // when the delay ends.
  auto s = std::make_shared<StartAndEnd<Vec3>>();
  s->to = to;
  t.onStart_ = [s, &o] { s->from = o.localScale(); };
  t.apply_ = [s, &o](float f) {
    o.SetLocalScale(s->from + (s->to - s->from) * f);
    return f;
  };
  return t;
}

namespace {

// Objects with a RectTransform move by anchored position, others by local position. SetAxis makes
// the same choice; if the two differed, a move would start from the wrong coordinate.
float AxisOf(const SceneObject& o, int axis) {
  if (o.rect()) return o.rect()->anchoredPosition[axis];
  return o.localPosition()[axis];
}

void SetAxis(SceneObject& o, int axis, float v) {
  if (RectTransform* r = o.rect()) {
    r->anchoredPosition[axis] = v;
    return;
  }
  Vec3 p = o.localPosition();
  p[axis] = v;
  o.SetLocalPosition(p);
}

}  // namespace

Tween& TweenSystem::MoveX(SceneObject& o, float to, float duration) {
  Tween& t = Add(&o, duration);
  auto s = std::make_shared<StartAndEnd<float>>();
  s->to = to;
  t.onStart_ = [s, &o] { s->from = AxisOf(o, 0); };
  // Only the one axis is written, so MoveX and MoveY can run on an object together.
  t.apply_ = [s, &o](float f) {
    const float v = Lerp(s->from, s->to, f);
    SetAxis(o, 0, v);
    return v;
  };
  return t;
}

Tween& TweenSystem::MoveY(SceneObject& o, float to, float duration) {
  Tween& t = Add(&o, duration);
  auto s = std::make_shared<StartAndEnd<float>>();
  s->to = to;
  t.onStart_ = [s, &o] { s->from = AxisOf(o, 1); };
  t.apply_ = [s, &o](float f) {
    const float v = Lerp(s->from, s->to, f);
    SetAxis(o, 1, v);
    return v;
  };
  return t;
}

// Uses the local position even for an object with a RectTransform, unlike MoveX and MoveY, and
// sets all three axes in each step.
Tween& TweenSystem::MoveLocal(SceneObject& o, const Vec3& to, float duration) {
  Tween& t = Add(&o, duration);
  auto s = std::make_shared<StartAndEnd<Vec3>>();
  s->to = to;
  t.onStart_ = [s, &o] { s->from = o.localPosition(); };
  t.apply_ = [s, &o](float f) {
    o.SetLocalPosition(s->from + (s->to - s->from) * f);
    return f;
  };
  return t;
}

// Each angle is interpolated as a plain number, with no search for the shorter way: from 350 to 10
// it passes 180.
Tween& TweenSystem::Rotate(SceneObject& o, const Vec3& eulerTo, float duration) {
  Tween& t = Add(&o, duration);
  auto s = std::make_shared<StartAndEnd<Vec3>>();
  s->to = eulerTo;
  t.onStart_ = [s, &o] { s->from = o.localEulerAngles(); };
  t.apply_ = [s, &o](float f) {
    o.SetLocalEulerAngles(s->from + (s->to - s->from) * f);
    return f;
  };
  return t;
}

void TweenSystem::Cancel(uint64_t id) {
  for (auto& t : tweens_) {
    if (t->id_ == id) t->dead_ = true;
  }
}

// Matches by pointer alone: tweens of child objects go on, and null cancels the tweens that have
// no owner. A cancelled tween does not run its onComplete_.
void TweenSystem::Cancel(const SceneObject* owner) {
  for (auto& t : tweens_) {
    if (t->owner_ == owner) t->dead_ = true;
  }
}

bool TweenSystem::IsTweening(const SceneObject* owner) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [owner](const auto& t) { return !t->dead_ && t->owner_ == owner; });
}

bool TweenSystem::IsRunning(uint64_t id) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [id](const auto& t) { return !t->dead_ && t->id_ == id; });
}

size_t TweenSystem::Count() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead_; }));
}

// Dead tweens are visited too, as they stay in the list until the next Advance. Clearing owner_
// keeps later calls from following a pointer to a destroyed object.
void TweenSystem::DropOwnersUnder(const SceneObject& root) {
  for (auto& t : tweens_) {
    if (t->owner_ && (t->owner_ == &root || t->owner_->IsDescendantOf(&root))) {
      t->dead_ = true;
      t->owner_ = nullptr;
    }
  }
}

// Frees the tweens at once instead of marking them, so it belongs outside tween callbacks:
// Advance's loop relies on the list not shrinking.
void TweenSystem::Clear() { tweens_.clear(); }

// Moves one tween on by delta seconds and returns true when it has finished or was cancelled.
bool TweenSystem::Step(Tween& t, float delta) {
  if (t.delay_ > 0) {
    t.delay_ -= delta;
    if (t.delay_ > 0) return false;
    // The part of the frame beyond the delay counts as running time: with 0.1 s of delay left and
    // a delta of 0.3, the tween starts 0.2 s in.
    delta = -t.delay_;
    t.delay_ = 0;
  }
  // Runs once per tween, not once per loop, so repeated legs keep the start value read here.
  if (!t.started_) {
    t.started_ = true;
    if (t.onStart_) t.onStart_();
  }
  t.elapsed_ += delta;
  // Testing for a zero duration first avoids dividing by it. A finished leg uses exactly 1, so
  // overshoot in time never carries the value past its end.
  bool legDone = t.duration_ <= 0 || t.elapsed_ >= t.duration_;
  const float fraction = legDone ? 1.0f : t.elapsed_ / t.duration_;
  const float eased = ApplyEase(t.ease_, t.reverse_ ? 1 - fraction : fraction);
  const float value = t.apply_ ? t.apply_(eased) : eased;
  if (t.onUpdate_) t.onUpdate_(value);
  // A callback above may have cancelled the tween; it then ends here without looping.
  if (t.dead_ || !legDone) return t.dead_;

  // A leg ended: loop or finish. Left-over time carries into the next leg.
  const float carry = t.duration_ > 0 ? t.elapsed_ - t.duration_ : 0;
  switch (t.loop_) {
    case LoopType::Once: return true;
    case LoopType::Clamp:
      ++t.loopsDone_;
      // A loop count of 0 or less repeats until cancelled.
      if (t.loops_ > 0 && t.loopsDone_ >= t.loops_) return true;
      // At most one leg ends per step. With duration 1 and elapsed 2.5, the carry of 1.5 is cut to
      // 1, and the next step ends that leg too.
      t.elapsed_ = std::min(carry, t.duration_);
      return false;
    case LoopType::PingPong:
      // Only the way back counts, so one loop is there and back and ends at the start value.
      if (t.reverse_) {
        ++t.loopsDone_;
        if (t.loops_ > 0 && t.loopsDone_ >= t.loops_) return true;
      }
      t.reverse_ = !t.reverse_;
      t.elapsed_ = std::min(carry, t.duration_);
      return false;
  }
  return true;
}

void TweenSystem::Advance(float gameDelta, float realDelta) {
  // Callbacks may add tweens; those wait for the next frame.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // Callbacks may make tweens_ reallocate, which moves the unique_ptrs but not the tweens, so
    // this pointer stays valid where an iterator would not.
    Tween* t = tweens_[i].get();
    if (t->dead_) continue;
    if (Step(*t, t->realTime_ ? realDelta : gameDelta) && !t->dead_) {
      // Marked dead before the callback, so IsTweening no longer counts this tween when
      // onComplete_ asks or starts a follow-up.
      t->dead_ = true;
      if (t->onComplete_) {
        auto done = std::move(t->onComplete_);
        done();
      }
    }
  }
  std::erase_if(tweens_, [](const auto& t) { return t->dead_; });
}

}  // namespace fl
