#pragma once
// What the careers ask of the player: the mood the needs add up to, and the experience and level
// they earn; and what the desk shows of the four needs while the player sits there. The needs
// provide it.
#include <array>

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
  // Hunger, toilet, sleep and shower, each 0 to 100 with 100 fully satisfied.
  virtual std::array<float, 4> NeedLevels() const = 0;

 protected:
  ~PlayerStats() = default;
};

}  // namespace fl
