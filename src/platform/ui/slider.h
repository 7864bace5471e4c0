#pragma once
// A value between a minimum and a maximum, set by dragging or clicking along its track. The fill
// stretches from the start of the track to the value; the handle sits at the value.
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace fl {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
 public:
  SceneObject* fillRect = nullptr;
  SceneObject* handleRect = nullptr;
  SliderDirection direction = SliderDirection::LeftToRight;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamps, rounds when whole numbers are set, and tells onValueChanged when the value changed.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool whole);
  float normalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }

  void OnEnable() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

 private:
  float Clean(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void FollowPointer(const PointerEvent& e);
  SceneObject& Track() const;

  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  bool whole_ = false;
};

}  // namespace fl
