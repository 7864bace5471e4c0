/*
 * Registers Disable by name, so a caller that knows only that string can switch the object off.
 */
#include "player/things/disable_by_message.h"

#include "platform/core/object.h"
#include "platform/core/reflection.h"

namespace fl {

void DisableByMessage::Disable() { object().SetActive(false); }

}  // namespace fl

using fl::DisableByMessage;

FL_REGISTER(DisableByMessage) { FL_OP(Disable); }
