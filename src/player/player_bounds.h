#pragma once
// Where the player may be in the flat: inside the outer walls, on the floor or something standing
// on it, and nowhere a wall or a piece of furniture fills. A place read back from a file is
// accepted only where the player can stand, and a player found below the floor or outside the
// walls (a fault, never a move of theirs) is put back at the start.
#include <string>

#include "kit/services/player_body.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace fl {

class CharacterController;

class PlayerBounds : public StandingRule {
 public:
  // The inside of the outer walls, floor (y) to ceiling.
  Vec3 insideMin{0, 0, 0};
  Vec3 insideMax{0, 0, 0};
  // The player's pose at the start of the game: where a lost player goes back to.
  Vec3 startPosition{0, 0, 0};
  Quat startRotation{1, 0, 0, 0};
  // How far below the floor the feet may sink before the player counts as fallen out.
  float fallMargin = 0.5f;

  void Awake() override;
  void LateUpdate() override;

  // Whether the player, its object at position, stands inside the flat; otherwise why not.
  bool CanStandAt(Vec3 position, std::string& why) const override;
  // Whether the player's object at position is below the floor or outside the walls.
  bool Astray(Vec3 position) const;
  // Puts the player back at the start pose.
  void ReturnToStart();

 private:
  float HalfHeight() const;
  float Radius() const;

  CharacterController* capsule_ = nullptr;
};

}  // namespace fl
