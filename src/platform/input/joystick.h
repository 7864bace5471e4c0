#pragma once
// The on-screen walking stick. A press anywhere on it sets the centre, dragging away deflects
// it (the offset over the radius, kept within the unit circle), letting go centres it again.
// Its knob, when it has one, follows the deflection.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace fl {

class SceneObject;

class Joystick : public Component {
 public:
  float radius = 0;             // canvas units of travel to full deflection; 0: half this object's width
  float deadZone = 0;           // share of the radius that still reads as centred
  SceneObject* knob = nullptr;  // by default the first child with a rect

  // Each in -1..1; (0, 0) at rest.
  float Horizontal() const { return Direction().x; }
  float Vertical() const { return Direction().y; }
  Vec2 Direction() const;
  bool Pressed() const { return pointer_ >= 0; }

  bool TakesPointer() const override { return true; }
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  float Radius() const;
  void MoveKnob();

  int pointer_ = -1;  // the pointer that holds the stick
  Vec2 origin_{0, 0};
  Vec2 input_{0, 0};
  const SceneObject* restingKnob_ = nullptr;
  Vec2 knobRest_{0, 0};
};

}  // namespace fl
