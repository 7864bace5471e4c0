/*
 * Gives the world a callback that reads the pad on request and repackages stick, press and in-use
 * state as pointer input; the stick choice is captured by value, so it outlives this call.
 */
#include "kit/controller_pointer.h"

#include "platform/input/pad_pointer.h"
#include "platform/ui/virtual_pointer.h"

namespace fl {

void UseControllerPointer(World& world, bool eitherStick) {
  SetVirtualPointerSource(world, [eitherStick] {
    const PadPointer pad = ReadPadPointer(eitherStick ? PointerSticks::Either : PointerSticks::Right);
    return VirtualPointerInput{pad.stick, pad.pressed, pad.inUse};
  });
}

}  // namespace fl
