#include "frame/menu_character_movement.h"

#include "platform/core/reflection.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_layout.h"

namespace fl {

// The turn follows the drag in screen pixels, as the finger moves over the glass.
void MenuCharacterMovement::OnDrag(const PointerEvent& event) {
  const float pixels = event.delta.x * CurrentUiScale(world()).pixelsPerUnit;
  _rotationVelocity = pixels * rotationSpeed;
  if (rotateObject) rotateObject->Rotate({0, -_rotationVelocity, 0});
}

}  // namespace fl

using fl::MenuCharacterMovement;

FL_REGISTER(MenuCharacterMovement) {
  FL_FIELD(rotationSpeed);
  FL_FIELD(rotateObject);
  FL_FIELD(_rotationVelocity);
  FL_FIELD(_dragged);
}
