#pragma once
// What the assembly takes from the kit as a whole.

namespace fl {

class SceneObject;
class World;

// The kit's component classes: the interface helpers and the language labels.
void RegisterKitClasses();

// The on-screen keyboard of a scene with input fields, for players without keys at hand.
SceneObject& BuildScreenKeyboard(World& world);
// The driver's `key NAME`: a key of the on-screen keyboard pressed with the input last used.
void AddKitDriverCommands();

}  // namespace fl
