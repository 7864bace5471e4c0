#pragma once
// The tapping minigame of the short-clip app: each tap fills the circle a little, the circle
// shrinks all the while, and a full circle publishes the clip. Taps come from the pointer (mouse,
// touch, a controller's pointer) on the tap area, and from the action key or a controller's use
// button while the minigame is up.
#include <memory>

#include "platform/core/component.h"

namespace fl {

class AudioClip;
class InputActionAsset;
class ZoraRezar;

class ZoraRezarClicker : public Component {
 public:
  ZoraRezarClicker();
  ~ZoraRezarClicker() override;

  ZoraRezar* ts = nullptr;
  SceneObject* BlueCircle = nullptr;
  float DiScaleSpeed = 0;  // per second of game time
  float CurrentScale = 0;
  AudioClip* tapClip = nullptr;

  static constexpr float kTapFill = 0.085f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Click();

 private:
  void ShowScale() const;

  std::unique_ptr<InputActionAsset> taps_;
};

}  // namespace fl
