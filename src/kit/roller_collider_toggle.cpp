/*
 * Switches a list of colliders on and off together with the component itself, passing over empty
 * entries.
 */
#include "kit/roller_collider_toggle.h"

#include "platform/core/reflection.h"
#include "platform/physics/collider.h"

namespace fl {

void RollerColliderToggle::SetAll(bool enabled) const {
  for (Collider* collider : _colliders) {
    if (collider) collider->SetEnabled(enabled);
  }
}

}  // namespace fl

using fl::RollerColliderToggle;

FL_REGISTER(RollerColliderToggle) { FL_FIELD(_colliders); }
