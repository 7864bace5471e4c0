#pragma once
// The paint roller's colour picker: a choice tints the roller and sets the colour the controller
// paints with; its index is the same in every paintable wall's own colour table.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/tween.h"

namespace fl {

class AudioClip;
class Controller;
class MeshRenderer;

class RollerColor : public Component {
 public:
  std::vector<Color> _colors;    // index 0 first
  MeshRenderer* rend = nullptr;  // the roller's paint surface
  Controller* controller = nullptr;
  std::vector<SceneObject*> rects;  // the colour buttons
  Ease inType = Ease::OutBack;
  Ease outType = Ease::InQuad;
  AudioClip* OpenCloseClip = nullptr;
  AudioClip* SelecClip = nullptr;

  void OnEnable() override;

  void SelectColor(int _value);
  void Disable();
  void CompleteDisable();

 private:
  void Tint(int index) const;
  void Close();
};

}  // namespace fl
