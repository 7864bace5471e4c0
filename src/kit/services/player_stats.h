#pragma once
// What the careers ask of the player: the mood the needs add up to, and the experience and level
// they earn. The needs provide it.
#include "platform/core/world.h"

namespace fl {

class PlayerStats : public Manager<PlayerStats> {
 public:
  // The mood, 0 to 100: how the needs stand together.
  virtual float Mood() const = 0;
  virtual int Experience() const = 0;
  virtual int Level() const = 0;
  // Adds (or with a negative value takes) experience, kept within its range.
  virtual void SetExp(int amount) = 0;

 protected:
  ~PlayerStats() = default;
};

}  // namespace fl
