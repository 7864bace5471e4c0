#pragma once
// What the assembly takes from this subsystem. The phone with its apps and messages.
#include "kit/module.h"
#include "kit/scene_parts.h"

namespace fl {

void RegisterPhoneClasses();

namespace phone {
// Its part of the game scene.
extern const ScenePart kPhonePart;
}  // namespace phone

// All of it, for the assembly: its classes, its parts of the game scene, its commands, its hooks.
Module PhoneModule();

}  // namespace fl
