#pragma once
// What buttons, sliders and input fields share: the interactable switch and a colour tint of
// their target graphic that follows hover, press and the disabled state.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace fl {

class Graphic;

struct ColorBlock {
  Color normal{1, 1, 1, 1};
  Color highlighted{0.92f, 0.92f, 0.92f, 1};
  Color pressed{0.75f, 0.75f, 0.75f, 1};
  Color disabled{0.75f, 0.75f, 0.75f, 0.5f};
  float fadeDuration = 0.1f;  // real seconds
};

class Selectable : public Component {
 public:
  bool interactable = true;
  Graphic* targetGraphic = nullptr;  // none: the graphic on the same object
  ColorBlock colors;

  bool TakesPointer() const override { return true; }
  // Its own switch and every canvas group above it.
  bool IsInteractable() const;
  bool hovered() const { return hovered_; }
  bool pressed() const { return pressed_; }

  void OnPointerEnter(const PointerEvent&) override { hovered_ = true; }
  void OnPointerExit(const PointerEvent&) override { hovered_ = false; }
  void OnPointerDown(const PointerEvent&) override { pressed_ = IsInteractable(); }
  void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
  void OnDisable() override;
  void Update() override;

 protected:
  Graphic* Target() const;
  Color WantedTint() const;

 private:
  bool hovered_ = false;
  bool pressed_ = false;
  bool tintSet_ = false;
};

}  // namespace fl
