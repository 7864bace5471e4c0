/*
 * Shows the object held in ActivateObject when Action is called; nothing here hides it again.
 */
#include "kit/action_process.h"

#include "kit/show.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"

namespace fl {

void ActionProcess::Action() { Show(ActivateObject); }

}  // namespace fl

using fl::ActionProcess;

FL_REGISTER(ActionProcess) {
  FL_FIELD(ActivateObject);
  FL_OP(Action);
}
