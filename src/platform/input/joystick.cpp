/*
 * Turns the press and drag of a single pointer into a deflection and moves the knob to match.
 * Pointer events write input_, while readers and the knob go through Direction, where a stick held
 * by the driver wins over the pointer. Once a pointer has the stick, events from others are
 * ignored until it lets go or the component is disabled.
 */
#include "platform/input/joystick.h"

#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/input/input_driver.h"

namespace fl {
namespace {

constexpr float kRadiusWithoutRect = 100;

}  // namespace

Vec2 Joystick::Direction() const { return DriverStickHold().value_or(input_); }

float Joystick::Radius() const {
  if (radius > 0) return radius;
  const RectTransform* rect = object().rect();
  return rect && rect->sizeDelta.x > 0 ? rect->sizeDelta.x / 2 : kRadiusWithoutRect;
}

void Joystick::Awake() {
  if (knob) return;
  for (const auto& child : object().children()) {
    if (child->rect()) {
      knob = child.get();
      break;
    }
  }
}

void Joystick::Update() { MoveKnob(); }

void Joystick::OnDisable() {
  // A hidden stick may never hear its pointer go up.
  pointer_ = -1;
  input_ = Vec2(0, 0);
  MoveKnob();
}

void Joystick::OnPointerDown(const PointerEvent& event) {
  if (pointer_ >= 0) return;
  pointer_ = event.pointerId;
  origin_ = event.position;
  input_ = Vec2(0, 0);
}

void Joystick::OnDrag(const PointerEvent& event) {
  if (event.pointerId != pointer_) return;
  Vec2 v = (event.position - origin_) / Radius();
  const float length = glm::length(v);
  if (length > 1) v /= length;
  // The dead zone is compared with the length before it was cut to 1. At radius 100 an offset of
  // (30, 40) gives (0.3, 0.4), and (300, 400) gives (0.6, 0.8).
  input_ = length < deadZone ? Vec2(0, 0) : v;
}

void Joystick::OnPointerUp(const PointerEvent& event) {
  if (event.pointerId != pointer_) return;
  pointer_ = -1;
  input_ = Vec2(0, 0);
}

void Joystick::MoveKnob() {
  if (!knob || !knob->rect()) return;
  // The rest position is read once per knob, before the first move; reading it every time would
  // add each deflection to the last.
  if (knob != restingKnob_) {
    restingKnob_ = knob;
    knobRest_ = knob->rect()->anchoredPosition;
  }
  knob->rect()->anchoredPosition = knobRest_ + Direction() * Radius();
}

}  // namespace fl

using fl::Joystick;

FL_REGISTER(Joystick) {
  const std::string refusal = " is read-only; hold the stick with the driver instead";
  c.Reported(
      "Horizontal", [](const Joystick& j) { return FloatJson(j.Horizontal()); }, "Horizontal" + refusal);
  c.Reported(
      "Vertical", [](const Joystick& j) { return FloatJson(j.Vertical()); }, "Vertical" + refusal);
  FL_FIELD(radius);
  FL_FIELD(deadZone);
  FL_FIELD(knob);
}
