/*
 * Holds what an animation is told: float values that stay until overwritten, and triggers that
 * wait in a list until they are taken or reset. Code outside sets both, and a subclass reads the
 * floats with GetFloat and uses up triggers with TakeTrigger. Neither is tied to a frame, so a
 * trigger fired early still counts later.
 */
#include "player/animator.h"

#include <algorithm>

#include "platform/core/reflection.h"

namespace fl {

void Animator::SetFloat(std::string_view name, float value) {
  if (auto it = floats_.find(name); it != floats_.end()) {
    it->second = value;
  } else {
    floats_.emplace(std::string(name), value);
  }
}

float Animator::GetFloat(std::string_view name) const {
  const auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

void Animator::SetTrigger(std::string name) {
  // A trigger fired twice before it is taken is held once, so a single TakeTrigger clears it.
  if (std::find(triggers_.begin(), triggers_.end(), name) == triggers_.end()) triggers_.push_back(std::move(name));
}

void Animator::ResetTrigger(std::string name) { std::erase(triggers_, name); }

bool Animator::TakeTrigger(std::string_view name) {
  const auto it = std::find(triggers_.begin(), triggers_.end(), name);
  if (it == triggers_.end()) return false;
  triggers_.erase(it);
  return true;
}

}  // namespace fl

using fl::Animator;

FL_REGISTER(Animator) {
  FL_FIELD(speed);
  FL_OP(SetTrigger);
  FL_OP(ResetTrigger);
  // The float parameters as one object, for reading what an animation is told.
  c.Reported(
      "parameters",
      [](const Animator& a) {
        Value out = Value::object();
        for (const auto& [name, value] : a.floats()) out[name] = FloatJson(value);
        return out;
      },
      "parameters are read-only; use SetFloat");
}
