#pragma once
// Marks a screen on which the player races a clock or a count (a household task, the hacker's
// attack, the crash, a stream, the clip tap): while one is up, an advert would take the task from
// the player, so its turn is passed over.
#include "platform/core/component.h"

namespace fl {

class World;

class TimedTask : public Component {
 public:
  // Some marked screen is up in the world.
  static bool AnyUp(const World& world);
};

}  // namespace fl
