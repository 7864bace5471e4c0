#include "platform/input/fixed_touch_field.h"

#include <cmath>

#include "platform/core/reflection.h"
#include "platform/core/time.h"
#include "platform/input/input_driver.h"

namespace fl {
namespace {

float gPixelsPerUnit = 1;

const bool kReadingsAreReadOnly = [] {
  ClassInfo& info = RegisterClassInfo("FixedTouchField", typeid(FixedTouchField));
  const auto refuse = [](std::string name) {
    return [name](Component&, const Value&) { return name + " is read-only; drag with the driver instead"; };
  };
  info.fields.push_back(FieldInfo{
      "TouchDist",
      [](const Component& c) { return ValueTraits<Vec2>::To(static_cast<const FixedTouchField&>(c).TouchDist()); },
      refuse("TouchDist")});
  info.fields.push_back(
      FieldInfo{"Pressed", [](const Component& c) { return Value(static_cast<const FixedTouchField&>(c).Pressed()); },
                refuse("Pressed")});
  return true;
}();

}  // namespace

void FixedTouchField::SetPixelsPerCanvasUnit(float pixels) {
  if (std::isfinite(pixels) && pixels > 0) gPixelsPerUnit = pixels;
}

void FixedTouchField::Latch() const {
  const uint64_t frame = time().frameCount;
  if (latchedFrame_ == frame) return;
  latchedFrame_ = frame;
  frameDrag_ = pending_ * gPixelsPerUnit;
  pending_ = Vec2(0, 0);
}

Vec2 FixedTouchField::TouchDist() const {
  Latch();
  return frameDrag_ + DriverDragIn(time().frameCount);
}

bool FixedTouchField::Pressed() const { return pointer_ >= 0 || DriverDragIn(time().frameCount) != Vec2(0, 0); }

void FixedTouchField::Update() { Latch(); }

void FixedTouchField::OnDisable() {
  pointer_ = -1;
  pending_ = frameDrag_ = Vec2(0, 0);
}

void FixedTouchField::OnPointerDown(const PointerEvent& event) {
  if (pointer_ >= 0) return;
  pointer_ = event.pointerId;
  last_ = event.position;
}

void FixedTouchField::OnDrag(const PointerEvent& event) {
  if (event.pointerId != pointer_) return;
  pending_ += event.position - last_;
  last_ = event.position;
}

void FixedTouchField::OnPointerUp(const PointerEvent& event) {
  if (event.pointerId != pointer_) return;
  pending_ += event.position - last_;
  pointer_ = -1;
}

FL_REGISTER(FixedTouchField) {}

}  // namespace fl
