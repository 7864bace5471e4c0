/*
 * Plays one press of the door handle when triggered, adding a turn to the rotation recorded in
 * Start.
 */
#include "player/things/door_handle.h"

#include <cmath>
#include <numbers>

#include "platform/core/object.h"
#include "platform/core/reflection.h"

namespace fl {

void DoorHandle::Start() {
  if (handle) rest_ = handle->localRotation();
}

void DoorHandle::Update() {
  if (TakeTrigger("handle")) elapsed_ = 0;
  if (elapsed_ < 0 || !handle || pressSeconds <= 0) return;
  elapsed_ += time().deltaTime * speed;
  const float t = std::min(elapsed_ / pressSeconds, 1.0f);
  // Half a sine wave goes 0, 1, 0: at half time the handle is down by the full `pressDegrees`, at
  // the end it is back at rest.
  const float press = std::sin(std::numbers::pi_v<float> * t);
  handle->SetLocalRotation(rest_ * AngleAxis(-pressDegrees * press, kForward));
  if (t >= 1) elapsed_ = -1;
}

}  // namespace fl

using fl::DoorHandle;

FL_REGISTER(DoorHandle) {
  c.Base<fl::Animator>();
  FL_FIELD(handle);
  FL_FIELD(pressDegrees);
  FL_FIELD(pressSeconds);
}
