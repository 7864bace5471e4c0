#include "platform/input/joystick.h"

#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/input/input_driver.h"

namespace fl {
namespace {

constexpr float kRadiusWithoutRect = 100;

const bool kDirectionIsReadOnly = [] {
  ClassInfo& info = RegisterClassInfo("Joystick", typeid(Joystick));
  const auto readOnly = [&](std::string name, float (Joystick::*get)() const) {
    info.fields.push_back(FieldInfo{
        name, [get](const Component& c) { return FloatJson((static_cast<const Joystick&>(c).*get)()); },
        [name](Component&, const Value&) { return name + " is read-only; hold the stick with the driver instead"; }});
  };
  readOnly("Horizontal", &Joystick::Horizontal);
  readOnly("Vertical", &Joystick::Vertical);
  return true;
}();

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
  input_ = length < deadZone ? Vec2(0, 0) : v;
}

void Joystick::OnPointerUp(const PointerEvent& event) {
  if (event.pointerId != pointer_) return;
  pointer_ = -1;
  input_ = Vec2(0, 0);
}

void Joystick::MoveKnob() {
  if (!knob || !knob->rect()) return;
  if (knob != restingKnob_) {
    restingKnob_ = knob;
    knobRest_ = knob->rect()->anchoredPosition;
  }
  knob->rect()->anchoredPosition = knobRest_ + Direction() * Radius();
}

FL_REGISTER(Joystick) {
  FL_FIELD(radius);
  FL_FIELD(deadZone);
  FL_FIELD(knob);
}

}  // namespace fl
