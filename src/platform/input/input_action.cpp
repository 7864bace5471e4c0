/*
 * Turns bound controls into an action's value and its callbacks. Bindings are kept as text and
 * parsed into controls and composites for the current binding mask; each Update reads the devices,
 * lets the strongest binding win and moves the state there, telling listeners of the change. Hold
 * and Release let a driver stand in for the devices. A listener may destroy the action, so after a
 * callback the code goes on only if the life token still exists.
 */
#include "platform/input/input_action.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/log.h"
#include "platform/input/input_devices.h"

namespace fl {
namespace {

constexpr float kPressPoint = 0.5f;

// Ranks Vector2 over Axis over the rest, so an action bound to both a key and a stick has a
// Vector2 value.
ControlKind Wider(ControlKind a, ControlKind b) {
  const auto rank = [](ControlKind k) { return k == ControlKind::Vector2 ? 2 : k == ControlKind::Axis ? 1 : 0; };
  return rank(a) >= rank(b) ? a : b;
}

// Kinds other than Vector2 carry their value in x. The sign is dropped, so -0.8 outweighs 0.5.
float Magnitude(Vec2 value, ControlKind kind) {
  return kind == ControlKind::Vector2 ? glm::length(value) : std::abs(value.x);
}

}  // namespace

int InputEvent::Add(Callback callback) {
  // Handles count up and are not reused, so removing with an old handle cannot hit a newer
  // listener.
  callbacks_.emplace_back(++lastHandle_, std::move(callback));
  return lastHandle_;
}

void InputEvent::Remove(int handle) {
  std::erase_if(callbacks_, [handle](const auto& c) { return c.first == handle; });
}

void InputEvent::Fire(const InputCallbackContext& context, const std::weak_ptr<int>& alive) const {
  // A copy: listeners may add or remove listeners.
  const auto callbacks = callbacks_;
  for (const auto& [handle, callback] : callbacks) {
    callback(context);
    // The action, and this event with it, may be gone now. The loop runs on the local copy, so the
    // check is valid, and the remaining listeners must not get a context that refers to a dead
    // action.
    if (alive.expired()) return;
  }
}

// A vector read as one number gives its length, so (0.6, 0.8) reads as 1; other kinds keep the
// sign of x.
template <>
float InputCallbackContext::ReadValue<float>() const {
  return action.valueKind() == ControlKind::Vector2 ? glm::length(value) : value.x;
}

template <>
Vec2 InputCallbackContext::ReadValue<Vec2>() const {
  return value;
}

InputAction::CompositeSyntax& InputAction::CompositeSyntax::With(std::string part, std::string path,
                                                                 std::string groups) {
  // Part names are stored in lower case, so "Up" and "up" name the same role. The unsigned char
  // cast is needed because tolower is undefined for negative values.
  for (char& ch : part) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  InputBinding b{std::move(part), std::move(path), std::move(groups), false, true};
  // Both checks only log, and they read b before it is moved from. A part with a wrong role is
  // still stored, and Resolve skips it.
  action_.LearnPart(b);
  action_.Learn(b);
  action_.bindings_.push_back(std::move(b));
  action_.InvalidateBindings();
  return *this;
}

InputAction::InputAction(InputActionMap& map, std::string name, InputActionType type, InputControlType expected)
    : map_(map), name_(std::move(name)), type_(type), expected_(expected) {
  if (expected == InputControlType::Vector2) valueKind_ = ControlKind::Vector2;
  if (expected == InputControlType::Axis) valueKind_ = ControlKind::Axis;
}

InputAction& InputAction::AddBinding(std::string path, std::string groups) {
  InputBinding b{{}, std::move(path), std::move(groups), false, false};
  Learn(b);
  bindings_.push_back(std::move(b));
  InvalidateBindings();
  return *this;
}

InputAction::CompositeSyntax InputAction::AddCompositeBinding(std::string composite, std::string name,
                                                              std::string groups) {
  InputBinding b{std::move(name), std::move(composite), std::move(groups), true, false};
  Learn(b);
  bindings_.push_back(std::move(b));
  InvalidateBindings();
  return CompositeSyntax(*this);
}

// What a new binding tells about the action's value, and a word in the log when it is wrong.
void InputAction::Learn(const InputBinding& binding) {
  // An expected Vector2 or Axis type fixes the value kind; otherwise each binding can only widen
  // it.
  const bool fixedKind = expected_ == InputControlType::Vector2 || expected_ == InputControlType::Axis;
  if (binding.isComposite) {
    const auto composite = Composite::Parse(binding.path);
    if (!composite) {
      Log("Input action " + name_ + ": unknown composite " + binding.path);
      return;
    }
    if (!fixedKind) valueKind_ = Wider(valueKind_, composite->valueKind());
    return;
  }
  const auto control = ParseControlPath(binding.path);
  if (!control) {
    Log("Input action " + name_ + ": no control at " + binding.path);
    return;
  }
  // One relative control makes the whole action relative, which limits a later Hold to one frame.
  relative_ = relative_ || control->relative;
  // A part's own kind says nothing of the action's value: four keys can form a vector. The
  // composite's entry has already counted.
  if (!fixedKind && !binding.isPartOfComposite) valueKind_ = Wider(valueKind_, control->kind);
}

void InputAction::LearnPart(const InputBinding& part) const {
  // Searches from the back because a part belongs to the composite added last before it.
  const auto composite =
      std::find_if(bindings_.rbegin(), bindings_.rend(), [](const InputBinding& b) { return b.isComposite; });
  if (composite == bindings_.rend()) {
    Log("Input action " + name_ + ": part " + part.name + " has no composite");
    return;
  }
  const auto parsed = Composite::Parse(composite->path);
  if (parsed && !parsed->TakesRole(part.name)) {
    Log("Input action " + name_ + ": " + composite->path + " has no part " + part.name);
  }
}

void InputAction::Resolve(std::string_view bindingMask) {
  resolved_.clear();
  // Points into resolved_, whose elements may move when it grows. It is cleared before each
  // emplace_back and set again only from the new last element, so it does not dangle.
  Composite* open = nullptr;  // the composite whose parts follow
  for (const InputBinding& b : bindings_) {
    if (b.isComposite) {
      open = nullptr;
      if (auto composite = Composite::Parse(b.path)) {
        resolved_.emplace_back(std::move(*composite));
        open = &std::get<Composite>(resolved_.back());
      }
    } else if (b.isPartOfComposite) {
      if (open && open->TakesRole(b.name)) {
        // A part outside the mask stays in the composite with its group test as a flag, while a
        // plain binding outside the mask is left out altogether.
        open->parts.push_back(CompositePart{b.name, ParseControlPath(b.path), b.InGroup(bindingMask)});
      }
    } else {
      open = nullptr;
      if (const auto control = ParseControlPath(b.path); control && b.InGroup(bindingMask)) {
        resolved_.emplace_back(*control);
      }
    }
  }
  resolvedMask_ = std::string(bindingMask);
}

bool InputAction::Actuates(float magnitude) const {
  // A button counts as pressed from 0.5 upwards, 0.5 included; other types count anything above
  // zero.
  return type_ == InputActionType::Button ? magnitude >= kPressPoint : magnitude > 0;
}

// The binding pushed furthest drives the action.
InputAction::State InputAction::Read(const InputDevices& devices, bool withTaps) const {
  Vec2 best(0, 0);
  float bestMagnitude = 0;
  for (const Resolved& r : resolved_) {
    Vec2 v;
    float magnitude;
    if (const auto* control = std::get_if<ControlRef>(&r)) {
      v = devices.ReadVector(*control, withTaps);
      magnitude = Magnitude(v, control->kind);
    } else {
      const Composite& composite = std::get<Composite>(r);
      v = composite.Read(devices, withTaps);
      magnitude = Magnitude(v, composite.valueKind());
    }
    // Strictly greater, so on a tie the earlier binding wins, and with nothing pushed the value
    // stays (0, 0).
    if (magnitude > bestMagnitude) {
      best = v;
      bestMagnitude = magnitude;
    }
  }
  // The value is kept even below the press point: a button at 0.3 gives 0.3 and not actuated.
  return State{Actuates(bestMagnitude), best};
}

bool InputAction::Tell(const InputEvent& event, InputActionPhase phase, Vec2 value) {
  // Taken before firing, since life_ cannot be read once a listener has destroyed the action.
  // False tells the caller to return without touching a member.
  const std::weak_ptr<int> alive = life_;
  event.Fire(InputCallbackContext{*this, phase, value}, alive);
  return !alive.expired();
}

bool InputAction::MoveTo(const State& next) {
  const State previous = state_;
  // Stored before any callback, so a listener that reads the action sees the new value.
  state_ = next;
  switch (type_) {
    case InputActionType::Button:
      if (!previous.actuated && next.actuated) {
        return Tell(started, InputActionPhase::Started, next.value) &&
               Tell(performed, InputActionPhase::Performed, next.value);
      }
      if (previous.actuated && !next.actuated) return Tell(cancelled, InputActionPhase::Cancelled, Vec2(0, 0));
      return true;
    case InputActionType::Value:
      // Going from 0 to 0.4 fires started and performed, from 0.4 to 0.7 performed only, and back
      // to 0 cancelled. An unchanged value fires nothing.
      if (!previous.actuated && next.actuated && !Tell(started, InputActionPhase::Started, next.value)) return false;
      if (next.actuated && (!previous.actuated || next.value != previous.value)) {
        return Tell(performed, InputActionPhase::Performed, next.value);
      }
      if (previous.actuated && !next.actuated) return Tell(cancelled, InputActionPhase::Cancelled, Vec2(0, 0));
      return true;
    case InputActionType::PassThrough:
      // There is no started or cancelled here: a return to zero is performed with the value zero.
      if (next.value != previous.value) return Tell(performed, InputActionPhase::Performed, next.value);
      return true;
  }
  return true;
}

void InputAction::Update(const InputDevices& devices, std::string_view bindingMask) {
  if (!enabled_) return;
  // Paths are parsed again only when nothing is resolved yet or the mask differs.
  if (!resolvedMask_ || *resolvedMask_ != bindingMask) Resolve(bindingMask);
  if (held_) {
    // A count of -1 holds until Release. A count of 1 drops to 0 in the next Update, which still
    // leaves the held value in place; the Update after that reads the devices.
    if (held_->framesLeft != 0) {
      if (held_->framesLeft > 0) --held_->framesLeft;
      return;
    }
    held_.reset();  // a held movement has had its frame; the devices speak again
  }
  const State tapped = Read(devices, true);
  const State now = Read(devices, false);
  // If the reading with taps differs, the action passes through it before settling on the current
  // one. A button that reads 1 with taps and 0 without fires started, performed and cancelled in
  // one Update.
  if (tapped != now && !MoveTo(tapped)) return;
  MoveTo(now);
}

// The driver's press: performed at once with the value, whatever the thresholds say. Movement
// (a delta, the wheel) lasts for the next frame; anything else until released.
void InputAction::Hold(Vec2 value) {
  if (!enabled_) return;
  const State previous = state_;
  held_ = HeldValue{value, relative_ ? 1 : -1};
  // A button already down is cancelled first, so the listeners get a complete new press.
  if (type_ == InputActionType::Button && previous.actuated) {
    state_ = State{};
    if (!Tell(cancelled, InputActionPhase::Cancelled, Vec2(0, 0))) return;
  }
  state_ = State{true, value};
  // A Value action that is already actuated gets performed alone, as in MoveTo.
  const bool starts = type_ != InputActionType::PassThrough && (type_ == InputActionType::Button || !previous.actuated);
  if (starts && !Tell(started, InputActionPhase::Started, value)) return;
  Tell(performed, InputActionPhase::Performed, value);
}

void InputAction::Release() {
  // Without a hold this does nothing, so a press that came from the devices is not cancelled.
  if (!held_) return;
  held_.reset();
  const bool wasOn = state_.actuated || state_.value != Vec2(0, 0);
  state_ = State{};
  if (wasOn) Tell(cancelled, InputActionPhase::Cancelled, Vec2(0, 0));
}

void InputAction::Enable() {
  if (enabled_) return;
  enabled_ = true;
  // Starting from rest means a button or stick already pushed fires started at the next Update.
  state_ = State{};
  held_.reset();
}

void InputAction::Disable() {
  if (!enabled_) return;
  enabled_ = false;
  held_.reset();
  const bool wasOn = state_.actuated || state_.value != Vec2(0, 0);
  // Cleared before the callback, so listeners find the action disabled and at zero.
  state_ = State{};
  if (wasOn) Tell(cancelled, InputActionPhase::Cancelled, Vec2(0, 0));
}

InputActionPhase InputAction::phase() const {
  if (!enabled_) return InputActionPhase::Disabled;
  return state_.actuated ? InputActionPhase::Performed : InputActionPhase::Waiting;
}

template <>
float InputAction::ReadValue<float>() const {
  if (!enabled_) return 0;
  return valueKind_ == ControlKind::Vector2 ? glm::length(state_.value) : state_.value.x;
}

template <>
Vec2 InputAction::ReadValue<Vec2>() const {
  return enabled_ ? state_.value : Vec2(0, 0);
}

template <>
bool InputAction::ReadValue<bool>() const {
  return IsPressed();
}

}  // namespace fl
