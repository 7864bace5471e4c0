/*
 * Keeps a number within two limits and shows it through the anchors of a fill and a handle.
 * Pointer input becomes a share of the track's length and then a value, and takes the same path
 * through Set as changes made by code. Set cleans the value, moves the visuals and only then tells
 * listeners.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/reflection.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_layout.h"

namespace fl {

float Slider::Clean(float v) const {
  if (!std::isfinite(v)) v = min_;
  // Ordering the limits keeps the clamp valid when the minimum is above the maximum, since
  // std::clamp needs low not above high.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (whole_) v = std::round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  const float cleaned = Clean(v);
  if (cleaned == value_) {
    // An unchanged value may still have to move: value 1 sits at the end of 0 to 1 but halfway
    // along 0 to 2.
    UpdateVisuals();
    return;
  }
  value_ = cleaned;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }

void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
  if (!std::isfinite(v)) return;
  min_ = v;
  // Listeners hear of this only if the new limit pushes the value: with 3 in 0 to 10, a minimum of
  // 5 makes it 5.
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  if (!std::isfinite(v)) return;
  max_ = v;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  whole_ = whole;
  if (whole_) {
    min_ = std::round(min_);
    max_ = std::round(max_);
  }
  Set(value_, true);
}

float Slider::normalizedValue() const {
  if (max_ == min_) return 0;
  return Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::OnEnable() { UpdateVisuals(); }

// Only the anchors along the slider's axis change. At a share of 0.25, right to left, the fill
// spans 0.75 to 1 and the handle sits at 0.75.
void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  const int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
  if (fillRect) {
    RectTransform& r = fillRect->EnsureRect();
    r.anchorMin[axis] = reversed ? 1 - t : 0;
    r.anchorMax[axis] = reversed ? 1 : t;
  }
  if (handleRect) {
    RectTransform& r = handleRect->EnsureRect();
    r.anchorMin[axis] = r.anchorMax[axis] = reversed ? 1 - t : t;
  }
}

// Anchors are shares of the parent's rectangle, so the pointer is measured against that same
// parent.
SceneObject& Slider::Track() const {
  if (handleRect && handleRect->parent()) return *handleRect->parent();
  if (fillRect && fillRect->parent()) return *fillRect->parent();
  return object();
}

void Slider::FollowPointer(const PointerEvent& e) {
  if (!IsInteractable()) return;
  const UiFrame& frame = CurrentUiFrame(world());
  const UiNode* track = frame.Find(&Track());
  Vec2 local;
  if (!track || !track->toCanvas.Invert(e.position, local)) return;
  const int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
  const float length = track->rect.max[axis] - track->rect.min[axis];
  if (length <= 0) return;
  // On a track from -100 to 100, a pointer at 50 gives 0.75, or 0.25 once reversed.
  float t = Clamp01((local[axis] - track->rect.min[axis]) / length);
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEvent& e) {
  // The base class records the press that the tint follows; this override would otherwise lose it.
  Selectable::OnPointerDown(e);
  FollowPointer(e);
}

void Slider::OnDrag(const PointerEvent& e) { FollowPointer(e); }

}  // namespace fl

using fl::Slider;

// Writes go through the setters, so limits apply at once: a value of 5 written while the maximum
// is 1 becomes 1.
FL_REGISTER(Slider) {
  c.Base<fl::Selectable>();
  c.Property(
      "value", [](const Slider& s) { return s.value(); }, [](Slider& s, float v) { s.SetValue(v); });
  c.Property(
      "minValue", [](const Slider& s) { return s.minValue(); }, [](Slider& s, float v) { s.SetMinValue(v); });
  c.Property(
      "maxValue", [](const Slider& s) { return s.maxValue(); }, [](Slider& s, float v) { s.SetMaxValue(v); });
  c.Property(
      "wholeNumbers", [](const Slider& s) { return s.wholeNumbers(); },
      [](Slider& s, bool v) { s.SetWholeNumbers(v); });
}
