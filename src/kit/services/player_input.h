#pragma once
// The input routing as the screens see it: the actions of the game's action table, where the
// pointer is, the on-screen controls, and whether the player sits at the computer. The player's
// input manager provides it.
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/world.h"

namespace fl {

class InputAction;

class PlayerInput : public Component, public Manager<PlayerInput> {
 public:
  // The action of that name in the game's action table, or nullptr.
  virtual const InputAction* FindAction(std::string_view name) const = 0;
  // Where the pointer is, in pixels.
  virtual Vec2 PointerPosition() const = 0;
  // The on-screen joystick and touch field, or nullptr.
  virtual SceneObject* TouchControls() const = 0;
  // The player sits at the computer: its desktop is up, and gives the controller back itself.
  virtual bool AtTheComputer() const = 0;
};

// Shows or hides the on-screen joystick and touch field, where the routing has them.
void ShowOnScreenControls(bool shown);

}  // namespace fl
