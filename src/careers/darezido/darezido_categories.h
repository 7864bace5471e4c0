#pragma once
// A stream category tile. It needs a player level and, for a game's category, the game bought in
// the store (the tile is named after the game). It rates the stream's views, subscribers,
// reputation and revenue with a tier and a state, each read at a glance by its badge's colour,
// and starts the stream when the player is in the mood for one.
#include <vector>

#include "platform/core/math.h"
#include "platform/core/world.h"

namespace fl {

class Image;
class Label;

class DarEzidoCategories : public Component {
 public:
  // A mood at or below this and nobody wants to watch.
  static constexpr float kLowestMood = 35;

  SceneObject* DAdavBlock = nullptr;
  SceneObject* Lock = nullptr;
  int RequireLevel = 0;
  Label* requireText = nullptr;
  int viewTier = 0;
  int subsTier = 0;
  int repTier = 0;
  int revenueTier = 0;
  int viewState = 0;
  int subState = 0;
  int repState = 0;
  int revenueState = 0;
  std::vector<Color> colors;
  std::vector<Color> stateColors;
  Image* viewTierImg = nullptr;
  Image* subsTierImg = nullptr;
  Image* repTierImg = nullptr;
  Image* revenueTierImg = nullptr;
  Image* viewImg = nullptr;
  Image* subsImg = nullptr;
  Image* repImg = nullptr;
  Image* revenueImg = nullptr;

  void Update() override;
  void StartStream();

 private:
  int PlayerLevel() const;
};

}  // namespace fl
