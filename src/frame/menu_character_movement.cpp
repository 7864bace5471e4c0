#include "frame/menu_character_movement.h"

#include "platform/core/reflection.h"

namespace fl {

// Drag amounts are canvas units: pixels of the 1920 x 1080 screen, the same turn at any window size.
void MenuCharacterMovement::OnDrag(const PointerEvent& event) {
  _rotationVelocity = event.delta.x * rotationSpeed;
  if (rotateObject) rotateObject->Rotate({0, -_rotationVelocity, 0});
}

}  // namespace fl

using fl::MenuCharacterMovement;

FL_REGISTER(MenuCharacterMovement) {
  c.Field("rotationSpeed", &MenuCharacterMovement::rotationSpeed);
  c.Field("rotateObject", &MenuCharacterMovement::rotateObject);
  c.Field("_rotationVelocity", &MenuCharacterMovement::_rotationVelocity);
  c.Field("_dragged", &MenuCharacterMovement::_dragged);
}
