#pragma once
// The washing screen: the player rubs the dirt with a sponge that follows the pointer until the
// dirt has faded to its clean colour; the screen then closes and the shower need is met.
// Cancelled, it changes nothing.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/tween.h"

namespace fl {

class AudioClip;
class Image;
class PlayerInput;

class Washing : public Component {
 public:
  static constexpr float kRubRate = 0.75f;  // the share of the way to clean one game second of rubbing takes
  static constexpr float kFreshness = 100;  // what a wash adds to the shower need

  // Each step moves every channel a share of the way to clean, cut down to a whole 8-bit unit:
  // only a channel that falls is sure to get there, so the clean colour is the dirty one with
  // nothing higher: the same colour, its alpha falling to nothing.
  static constexpr Color kDirt{1, 1, 1, 1};
  static constexpr Color kClean{1, 1, 1, 0};

  Image* Dirt = nullptr;
  Color DirtColor = kDirt;
  Color ClearColor = kClean;
  AudioClip* spongeSound = nullptr;
  Ease inType = Ease::OutBack;
  Ease outType = Ease::InBack;
  SceneObject* sponge = nullptr;
  PlayerInput* input = nullptr;

  void OnEnable() override;
  void Update() override;

  void Wash();
  void SpongeDown();
  void SpongeUp();
  void WashSound();
  void OnClose();
  void OnCompleteClosing();
  void Cancel();  // also the object message "Cancel"

  // One step of washing from `current` towards `clear` over a frame of `deltaTime` game seconds.
  static Color WashStep(const Color& current, const Color& clear, float deltaTime);

 private:
  void SetDirtColor(const Color& color) const;

  uint64_t screenTween_ = 0;
  uint64_t dirtTween_ = 0;
  uint64_t spongeTween_ = 0;
  bool washed_ = false;  // this opening's wash is done: further rubbing counts for nothing
};

}  // namespace fl
