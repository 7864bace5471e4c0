#pragma once
// What the assembly takes from this subsystem. The computer: the seat at the desk, the desktop
// with its apps and windows, the browser and its web, the hacker, the crash and the
// music service.
#include "kit/module.h"
#include "kit/scene_parts.h"

namespace fl {

void RegisterDesktopClasses();

// Its parts of the game scene, in this order: the desktop first, which the others fill.
extern const ScenePart kDesktopPart;
extern const ScenePart kDesktopAppsPart;
extern const ScenePart kBrowserPart;
extern const ScenePart kDesktopEventsPart;
extern const ScenePart kMusicPart;
extern const ScenePart kDadavPart;

// All of it, for the assembly: its classes, its parts of the game scene, its commands, its hooks.
Module DesktopModule();

}  // namespace fl
