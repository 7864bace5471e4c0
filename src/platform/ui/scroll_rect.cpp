/*
 * Moves a content rectangle by wheel, drag and glide, then holds it within its viewport. The input
 * handlers shift the content at once, even past its ends, and keep a velocity that Update plays
 * out after the drag. KeepInRange, run from the layout once the viewport's rectangle is known,
 * corrects that shift and carries out the stored position requests, which need the content's
 * measured size.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"
#include "platform/ui/vertical_layout.h"

namespace fl {

void ScrollRect::ScrollToTop() {
  toTop_ = true;
  velocity_ = {0, 0};
  // Content anchored and pivoted at the top edge can go there now, since y 0 is its top; other
  // setups wait for KeepInRange to act on toTop_.
  if (content && content->rect() && content->rect()->anchorMin.y == 1 && content->rect()->anchorMax.y == 1 &&
      content->rect()->pivot.y == 1) {
    content->rect()->anchoredPosition.y = 0;
  }
  normalized_ = 1;
}

// Only stores the request, so the getter keeps its old answer until KeepInRange has run; a pending
// toTop_ wins over it.
void ScrollRect::SetVerticalNormalizedPosition(float position) {
  if (!std::isfinite(position)) return;
  wantedNormalized_ = Clamp01(position);
  velocity_ = {0, 0};
}

void ScrollRect::Move(const Vec2& delta) {
  if (!content) return;
  RectTransform& r = content->EnsureRect();
  if (vertical) r.anchoredPosition.y += delta.y;
  if (horizontal) r.anchoredPosition.x += delta.x;
}

void ScrollRect::Scroll(float steps) {
  if (!std::isfinite(steps)) return;
  velocity_ = {0, 0};
  Move({-steps * scrollSensitivity, -steps * scrollSensitivity});
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  velocity_ = {0, 0};
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  Move(e.delta);
  const float dt = time().unscaledDeltaTime;
  // Averaging evens out jerky frames: from rest, 10 units in 0.02 s is 500 a second and gives 250,
  // then 375 if repeated.
  if (dt > 0) velocity_ = velocity_ * 0.5f + (e.delta / dt) * 0.5f;
  lastDragTime_ = time().realtimeSinceStartup;
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
  dragging_ = false;
  // A drag that stopped before letting go does not glide.
  if (time().realtimeSinceStartup - lastDragTime_ > 0.1) velocity_ = {0, 0};
}

void ScrollRect::Update() {
  if (dragging_ || !inertia) return;
  const float dt = time().unscaledDeltaTime;
  if (dt <= 0 || glm::length(velocity_) < 1) {
    velocity_ = {0, 0};
    return;
  }
  Move(velocity_ * dt);
  // The power makes the decay independent of frame rate: at 0.135, two half-second frames keep
  // about 0.37 each, 0.135 together.
  velocity_ *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
}

void ScrollRect::KeepInRange(const CanvasRect& view, uint64_t pass) {
  if (!content || content->parent() == nullptr) return;
  if (auto* layout = content->GetComponent<VerticalLayout>(); layout && layout->enabled()) layout->Arrange(pass);
  RectTransform& r = content->EnsureRect();
  Affine2 local;
  CanvasRect box;
  ResolveRect(*content, view, local, box);
  // The content's edges in the viewport's space (its scale ignored: lists are not scaled).
  const float top = local.origin.y + box.max.y, bottom = local.origin.y + box.min.y;
  const float left = local.origin.x + box.min.x, right = local.origin.x + box.max.x;
  const float height = top - bottom, viewHeight = view.max.y - view.min.y;
  // Scrolling down raises the content's top above the view's. With a view of 400 and content of
  // 1000 the range is 600, and a wanted position of 0.25 puts the top 450 above. Shorter content
  // has range 0 and is held at the top.
  const float range = std::max(0.0f, height - viewHeight);
  if (vertical) {
    float shift = 0;
    if (toTop_) {
      shift = view.max.y - top;
    } else if (wantedNormalized_ >= 0) {
      shift = (view.max.y + range * (1 - wantedNormalized_)) - top;
    } else if (top < view.max.y) {
      shift = view.max.y - top;  // pulled down past the top
    } else if (top > view.max.y + range) {
      shift = view.max.y + range - top;  // pushed up past the bottom
    }
    if (shift != 0) {
      r.anchoredPosition.y += shift;
      velocity_.y = 0;
    }
    // The top was measured before the correction, so the shift has to be added.
    const float scrolled = top + shift - view.max.y;
    normalized_ = range > 0 ? Clamp01(1 - scrolled / range) : 1;
  }
  if (horizontal) {
    const float widthRange = std::max(0.0f, (right - left) - (view.max.x - view.min.x));
    float shift = 0;
    if (toTop_ || left > view.min.x) {
      shift = view.min.x - left;
    } else if (left < view.min.x - widthRange) {
      shift = view.min.x - widthRange - left;
    }
    if (shift != 0) {
      r.anchoredPosition.x += shift;
      velocity_.x = 0;
    }
  }
  toTop_ = false;
  wantedNormalized_ = -1;
}

}  // namespace fl

using fl::ScrollRect;

FL_REGISTER(ScrollRect) {
  FL_FIELD(scrollSensitivity);
  FL_OP(ScrollToTop);
  c.Property(
      "verticalNormalizedPosition", [](const ScrollRect& s) { return s.verticalNormalizedPosition(); },
      [](ScrollRect& s, float v) { s.SetVerticalNormalizedPosition(v); });
}
