/*
 * Works in two spaces: the enable and start steps set world poses, while every late update eases
 * the local position to zero and the local rotation to identity, slowing as it nears.
 */
#include "frame/camera_lerp.h"

#include <algorithm>

#include "platform/core/reflection.h"

namespace fl {

void CameraLerp::OnEnable() {
  DefaultPos = object().position();
  DefaultRot = object().rotation();
  if (!StartPosition) return;
  object().SetPosition(StartPosition->position());
  object().SetRotation(StartPosition->rotation());
}

void CameraLerp::Start() {
  object().SetPosition(DefaultPos);
  object().SetRotation(DefaultRot);
}

void CameraLerp::LateUpdate() {
  const float dt = time().deltaTime;
  const Vec3 p = object().localPosition();
  // At speed 1 a frame of 0.02 s covers 2% of the way left; the clamp keeps a long frame from
  // overshooting the origin.
  object().SetLocalPosition(p + (Vec3(0) - p) * std::clamp(speed * dt, 0.0f, 1.0f));
  const Quat settled{1, 0, 0, 0};
  object().SetLocalRotation(glm::slerp(object().localRotation(), settled, std::clamp(speed * 3 * dt, 0.0f, 1.0f)));
}

}  // namespace fl

using fl::CameraLerp;

FL_REGISTER(CameraLerp) {
  FL_FIELD(StartPosition);
  FL_FIELD(speed);
  FL_FIELD(DefaultPos);
  FL_FIELD(DefaultRot);
}
