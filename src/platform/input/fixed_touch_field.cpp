/*
 * Turns pointer events into one drag per frame and recognises short taps. The field follows one
 * pointer from press to release; its movement gathers in canvas units, and Latch turns the sum
 * into pixels once per frame. A release may leave a tap, which waits until TakeTap collects it or
 * the field is disabled.
 */
#include "platform/input/fixed_touch_field.h"

#include <cmath>
#include <utility>

#include "platform/core/reflection.h"
#include "platform/core/time.h"
#include "platform/input/input_driver.h"

namespace fl {
namespace {

float gPixelsPerUnit = 1;
constexpr double kLongestTap = 0.35;  // real seconds
constexpr float kTapTravel = 12;      // canvas units a tap may wander

}  // namespace

// One scale serves all fields. A zero, negative or non-finite value is ignored and the previous
// scale stays.
void FixedTouchField::SetPixelsPerCanvasUnit(float pixels) {
  if (std::isfinite(pixels) && pixels > 0) gPixelsPerUnit = pixels;
}

// The first call in a frame takes the sum: (3, 0) at 2 pixels per unit becomes (6, 0). Later calls
// in that frame change nothing, and movement arriving after the first waits for the next.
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

// Latching even when nobody reads keeps several frames' movement from piling up into one later
// reading.
void FixedTouchField::Update() { Latch(); }

void FixedTouchField::OnDisable() {
  pointer_ = -1;
  tap_.reset();
  pending_ = frameDrag_ = Vec2(0, 0);
}

void FixedTouchField::OnPointerDown(const PointerEvent& event) {
  if (pointer_ >= 0) return;
  pointer_ = event.pointerId;
  last_ = downAt_ = event.position;
  downSince_ = time().realtimeSinceStartup;
  travelled_ = 0;
}

void FixedTouchField::OnDrag(const PointerEvent& event) {
  if (event.pointerId != pointer_) return;
  pending_ += event.position - last_;
  // This is the length of the path, not the distance from the press: 8 units out and 8 back make
  // 16, too far for a tap.
  travelled_ += glm::length(event.position - last_);
  last_ = event.position;
}

void FixedTouchField::OnPointerUp(const PointerEvent& event) {
  if (event.pointerId != pointer_) return;
  // The last stretch is counted before the pointer is let go, so it still reaches the drag and the
  // tap test.
  pending_ += event.position - last_;
  travelled_ += glm::length(event.position - last_);
  pointer_ = -1;
  if (travelled_ <= kTapTravel && time().realtimeSinceStartup - downSince_ <= kLongestTap) tap_ = downAt_;
}

std::optional<Vec2> FixedTouchField::TakeTap() { return std::exchange(tap_, std::nullopt); }

}  // namespace fl

using fl::FixedTouchField;

FL_REGISTER(FixedTouchField) {
  const std::string refusal = " is read-only; drag with the driver instead";
  c.Reported(
      "TouchDist", [](const FixedTouchField& f) { return ValueTraits<Vec2>::To(f.TouchDist()); },
      "TouchDist" + refusal);
  c.Reported(
      "Pressed", [](const FixedTouchField& f) { return f.Pressed(); }, "Pressed" + refusal);
}
