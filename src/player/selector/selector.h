#pragma once
// The tool wheel: the bare hand, the phone, the broom or the paint roller. The broom and the
// roller are held in the player's view; the controller sweeps or paints with whichever is held.
// Choosing the roller goes on to the colour picker.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/tween.h"

namespace fl {

class AudioClip;
class InputManager;

class USelector : public Component {
 public:
  std::vector<SceneObject*> rects;  // the wheel's buttons
  Ease inType = Ease::OutBack;
  Ease outType = Ease::InQuad;
  AudioClip* OpenCloseClip = nullptr;
  InputManager* inputs = nullptr;
  SceneObject* Broom = nullptr;
  SceneObject* Roller = nullptr;
  SceneObject* ColorSelector = nullptr;

  void OnEnable() override;

  void SelectHand();
  void SelectPhone();
  void SelectBroom();
  void SelectRoller();
  void Disable();
  void CompleteDisable();

 private:
  void Hold(SceneObject* tool) const;
  // Whether the phone was up and has been sent away.
  bool PutPhoneAway() const;
  void Close();
};

}  // namespace fl
