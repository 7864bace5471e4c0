#pragma once
// A rival team. A partner with enough subscribers attacks it for free; each attack empties a
// tenth of its heart, and the tenth attack from a full heart beats it for good (stored under the
// rival's object name). Beating two of the rivals brings a message each.
#include "platform/core/component.h"

namespace fl {

class AudioClip;
class Button;
class Image;

class DarEzidoTeamFight : public Component {
 public:
  // The heart is counted in tenths, so that ten attacks empty a full one exactly.
  static constexpr int kHeartTenths = 10;

  SceneObject* Defeated = nullptr;
  Image* heart = nullptr;
  Image* MemberImage = nullptr;
  int subs = 0;
  Button* buttons = nullptr;
  AudioClip* winClip = nullptr;
  AudioClip* hitClip = nullptr;

  void OnEnable() override;
  void Attack();

 private:
  void Flash();
};

}  // namespace fl
