#pragma once
// The player in the flat as the other subsystems see it: the first-person controller (turned off
// while a screen holds the player, its look sensitivity set from the settings, its camera settled
// after a move) and the rule of where the player may stand. The player's components provide them.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/world.h"

namespace fl {

class PlayerBody : public Component, public Manager<PlayerBody> {
 public:
  // How fast the view turns for the same drag.
  virtual void SetControllerSens(float sensitivity) = 0;
  // How far a finger's drag turns the view, apart from the mouse.
  virtual void SetTouchSens(float sensitivity) = 0;
  // Brings the camera to its head-bob point at once, as after being put somewhere new.
  virtual void SettleCamera() = 0;
};

class StandingRule : public Component {
 public:
  // Whether the player, its object at position, stands inside the flat; otherwise why not.
  virtual bool CanStandAt(Vec3 position, std::string& why) const = 0;
};

}  // namespace fl
