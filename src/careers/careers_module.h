#pragma once
// What the assembly takes from this subsystem: the careers that earn money online (the video
// platform on the computer, the short-clip app on the phone).
#include "kit/scene_parts.h"

namespace fl {

void RegisterCareersClasses();

// Its parts of the game scene; the video platform comes after the desktop parts whose window it fills.
extern const ScenePart kClipsPart;
extern const ScenePart kZuzUrurPart;

}  // namespace fl
