#pragma once
// What the assembly takes from this subsystem: the careers on the computer and the phone.
#include "kit/scene_parts.h"

namespace fl {

void RegisterCareersClasses();

// The streaming platform's window, filled after the desktop's parts.
extern const ScenePart kDarEzidoPart;

}  // namespace fl
