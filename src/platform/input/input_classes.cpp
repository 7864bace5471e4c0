// Every component class of the input module, in one list for the reflection registry.
#include "platform/core/reflection.h"
#include "platform/input/fixed_touch_field.h"
#include "platform/input/input_system.h"
#include "platform/input/joystick.h"

namespace fl {

void RegisterInputClasses() {
  FL_CLASS(FixedTouchField);
  FL_CLASS(Joystick);
}

}  // namespace fl
