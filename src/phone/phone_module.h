#pragma once
// What the assembly takes from this subsystem. The phone with its apps and messages.
#include "kit/scene_parts.h"

namespace fl {

void RegisterPhoneClasses();

namespace phone {
// Its part of the game scene.
extern const ScenePart kPhonePart;
}  // namespace phone

}  // namespace fl
