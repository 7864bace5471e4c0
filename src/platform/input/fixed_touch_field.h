#pragma once
// The on-screen looking field: while a finger (or the mouse) is held on it, it reports how far
// the pointer moved in the last frame, in screen pixels; (0, 0) otherwise.
#include <cstdint>
#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace fl {

class FixedTouchField : public Component {
 public:
  // The drag of this frame in pixels.
  Vec2 TouchDist() const;
  bool Pressed() const;
  // A short touch that hardly moved ended since the last call: where it was, in canvas units.
  std::optional<Vec2> TakeTap();

  // Screen pixels per canvas unit, as the canvas is scaled to the window.
  static void SetPixelsPerCanvasUnit(float pixels);

  bool TakesPointer() const override { return true; }
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void Latch() const;

  int pointer_ = -1;
  Vec2 last_{0, 0};
  Vec2 downAt_{0, 0};
  double downSince_ = 0;
  float travelled_ = 0;  // canvas units since the press
  std::optional<Vec2> tap_;
  // Movement gathers as events come and becomes the frame's at its first reading, so every
  // frame reports its own movement whichever component reads it first.
  mutable Vec2 pending_{0, 0};
  mutable Vec2 frameDrag_{0, 0};
  mutable uint64_t latchedFrame_ = 0;
};

}  // namespace fl
