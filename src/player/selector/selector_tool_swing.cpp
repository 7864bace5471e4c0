#include "player/selector/selector_tool_swing.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/core/time.h"

namespace fl {

void ToolSwing::Awake() {
  restPosition_ = object().localPosition();
  restAngles_ = object().localEulerAngles();
}

// Put down mid-stroke, the tool is back at rest when it is next picked up.
void ToolSwing::OnDisable() {
  elapsed_ = -1;
  Place(0);
}

void ToolSwing::Update() {
  if (TakeTrigger(trigger)) elapsed_ = 0;
  if (elapsed_ < 0) return;
  elapsed_ += time().deltaTime * speed;
  if (elapsed_ >= strokeSeconds) {
    elapsed_ = -1;
    Place(0);
    return;
  }
  // Out and back once: a half sine over the stroke.
  Place(std::sin(elapsed_ / strokeSeconds * glm::pi<float>()));
}

void ToolSwing::Place(float amount) const {
  object().SetLocalPosition(restPosition_ + reach * amount);
  object().SetLocalEulerAngles(restAngles_ + turn * amount);
}

}  // namespace fl

using fl::ToolSwing;

FL_REGISTER(ToolSwing) {
  c.Base<fl::Animator>();
  FL_FIELD(trigger);
  FL_FIELD(reach);
  FL_FIELD(turn);
  FL_FIELD(strokeSeconds);
}
