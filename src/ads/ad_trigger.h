#pragma once
// The countdown to the next advert, in game time: a warning in its last seconds, then the advert,
// unless the player is in the middle of a timed task then.
#include "platform/core/component.h"

namespace fl {

class AdTrigger : public Component {
 public:
  static constexpr float kFirstAdvert = 15;  // game seconds
  static constexpr float kBetweenAdverts = 200;
  static constexpr float kWarning = 5;

  float AdRate = kFirstAdvert;
  SceneObject* AdTimeText = nullptr;
  bool GameScene = true;

  void Update() override;
  void ShowAdvert();
};

}  // namespace fl
