#pragma once
// A vertical list that scrolls: its content moves under a clipped viewport, by the wheel or by
// dragging (with a little glide after a flick), and never past its ends.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/ui/ui_layout.h"

namespace fl {

class ScrollRect : public Component {
 public:
  SceneObject* content = nullptr;
  SceneObject* viewport = nullptr;  // none: this object
  bool vertical = true;
  bool horizontal = false;
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second
  float scrollSensitivity = 60;     // canvas units per wheel step

  bool TakesPointer() const override { return true; }

  void ScrollToTop();
  // 1 at the top, 0 at the bottom.
  float verticalNormalizedPosition() const { return normalized_; }
  void SetVerticalNormalizedPosition(float position);
  // One wheel movement: positive scrolls the content down (towards its top).
  void Scroll(float steps);

  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void Update() override;

  // Called by the layout when it reaches the viewport: keeps the content within its range.
  void KeepInRange(const CanvasRect& viewportRect, uint64_t pass);

 private:
  void Move(const Vec2& delta);
  Vec2 velocity_{0, 0};
  bool dragging_ = false;
  bool toTop_ = false;
  float wantedNormalized_ = -1;
  float normalized_ = 1;
  double lastDragTime_ = 0;
};

}  // namespace fl
