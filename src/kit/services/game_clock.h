#pragma once
// The flat's clock as the chores see it: a task that moves the time on (a sleep) has it written
// as the task ends, with the rest it gave. The frame's clock provides it.
#include "platform/core/world.h"

namespace fl {

class GameClock : public Manager<GameClock> {
 public:
  // Writes the time of day now rather than a few seconds later.
  virtual void Keep() = 0;

 protected:
  ~GameClock() = default;
};

}  // namespace fl
