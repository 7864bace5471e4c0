#pragma once
// Marks the phone panel, so the phone can be found by what it is rather than by its name.
#include "platform/core/component.h"

namespace fl {

class Phone : public Component {};

}  // namespace fl
