#pragma once
// What the assembly takes from this subsystem: the careers that earn money online (the streaming
// platform and the video platform on the computer, the short-clip app on the phone).
#include "kit/module.h"
#include "kit/scene_parts.h"

namespace fl {

void RegisterCareersClasses();

// Its parts of the game scene; the platforms come after the desktop parts whose windows they fill.
extern const ScenePart kClipsPart;
extern const ScenePart kZuzUrurPart;
extern const ScenePart kDarEzidoPart;

// All of it, for the assembly: its classes, its parts of the game scene, its commands, its hooks.
Module CareersModule();

}  // namespace fl
