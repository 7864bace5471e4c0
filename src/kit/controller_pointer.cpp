#include "kit/controller_pointer.h"

#include "platform/input/pad_pointer.h"
#include "platform/ui/virtual_pointer.h"

namespace fl {

void UseControllerPointer(World& world) {
  SetVirtualPointerSource(world, [] {
    const PadPointer pad = ReadPadPointer();
    return VirtualPointerInput{pad.stick, pad.pressed, pad.inUse};
  });
}

}  // namespace fl
