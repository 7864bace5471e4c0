/*
 * Sets ActivateObject active when Action is called, or does nothing if none is set; both are
 * registered for reflection.
 */
#include "player/action_process.h"

#include "platform/core/object.h"
#include "platform/core/reflection.h"

namespace fl {

void ActionProcess::Action() {
  if (ActivateObject) ActivateObject->SetActive(true);
}

}  // namespace fl

using fl::ActionProcess;

FL_REGISTER(ActionProcess) {
  FL_FIELD(ActivateObject);
  FL_OP(Action);
}
