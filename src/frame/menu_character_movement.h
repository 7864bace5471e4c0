#pragma once
// The character on the title screen, turned by dragging across the screen.
#include "platform/core/component.h"

namespace fl {

class MenuCharacterMovement : public Component {
 public:
  float rotationSpeed = 0;  // degrees per pixel of horizontal drag
  SceneObject* rotateObject = nullptr;
  float _rotationVelocity = 0;
  bool _dragged = false;

  bool TakesPointer() const override { return true; }
  void OnBeginDrag(const PointerEvent&) override { _dragged = true; }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { _dragged = false; }
};

}  // namespace fl
