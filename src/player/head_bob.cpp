#include "player/head_bob.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/messages.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"

namespace fl {
namespace {

// Footfalls are where the dip is deepest: at a quarter and three quarters of the cycle.
int FootfallsBetween(float from, float to) {
  const auto count = [](float p) { return static_cast<int>(std::floor(p * 2 + 0.5f)); };
  return count(to) - count(from);
}

}  // namespace

void HeadBob::Update() {
  const float dt = time().deltaTime;
  const bool moving = GetFloat("Move") > 0.5f;
  const float blend = blendSeconds > 0 ? dt / blendSeconds : 1.0f;
  weight_ = std::clamp(weight_ + (moving ? blend : -blend), 0.0f, 1.0f);
  if (moving) {
    Advance(dt);
  } else if (weight_ == 0) {
    phase_ = 0;
  }
  Place();
}

void HeadBob::Advance(float dt) {
  if (cycleSeconds <= 0 || !std::isfinite(speed)) return;
  // At most one cycle per frame: a long frame must not fire a burst of footsteps.
  const float step = std::clamp(dt * std::max(speed, 0.0f) / cycleSeconds, 0.0f, 1.0f);
  const float next = phase_ + step;
  const int footfalls = FootfallsBetween(phase_, next);
  phase_ = next - std::floor(next);
  for (int i = 0; i < std::min(footfalls, 2); ++i) object().SendMessage(msg::kFootSteps);
}

void HeadBob::Place() const {
  if (!point) return;
  const float angle = 2 * std::numbers::pi_v<float> * phase_;
  const float s = std::sin(angle);
  point->SetLocalPosition(rest + weight_ * Vec3(sway * s, -dip * s * s, 0));
}

}  // namespace fl

using fl::HeadBob;

FL_REGISTER(HeadBob) {
  c.Base<fl::Animator>();
  FL_FIELD(point);
  FL_FIELD(rest);
  FL_FIELD(cycleSeconds);
  FL_FIELD(dip);
  FL_FIELD(sway);
  FL_FIELD(blendSeconds);
}
