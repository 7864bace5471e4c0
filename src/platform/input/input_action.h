#pragma once
// A named action of an action map: bound to controls, enabled or not, and telling its listeners
// when it starts, is performed and is cancelled.
//
//   InputAction& run = map.AddAction("Run", InputActionType::Button, InputControlType::Button);
//   run.AddBinding("<Keyboard>/shift", "Keyboard");
//   run.performed.Add([&](const InputCallbackContext&) { controller.Run(); });
//
// Button: started and performed when a bound control is pressed past half way, cancelled when
// it is let go. Value: started and performed when it leaves rest, performed on every change,
// cancelled back at rest. Pass-through: performed on every change, rest included.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/input_binding.h"
#include "platform/input/input_composite.h"
#include "platform/input/input_control.h"

namespace fl {

class InputAction;
class InputActionMap;
class InputDevices;

enum class InputActionType { Button, Value, PassThrough };
enum class InputControlType { Any, Button, Axis, Vector2 };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Cancelled };

// What a listener is told.
struct InputCallbackContext {
  InputAction& action;
  InputActionPhase phase;
  Vec2 value;  // a number is in x

  template <class T>
  T ReadValue() const;
};

// A list of listeners.
class InputEvent {
 public:
  using Callback = std::function<void(const InputCallbackContext&)>;
  int Add(Callback callback);
  void Remove(int handle);
  void Clear() { callbacks_.clear(); }
  bool empty() const { return callbacks_.empty(); }

 private:
  friend class InputAction;
  // Stops early when the action behind `alive` goes away during a listener.
  void Fire(const InputCallbackContext& context, const std::weak_ptr<int>& alive) const;

  std::vector<std::pair<int, Callback>> callbacks_;
  int lastHandle_ = 0;
};

class InputAction {
 public:
  // Adds the parts of a composite just added to its action.
  class CompositeSyntax {
   public:
    CompositeSyntax& With(std::string part, std::string path, std::string groups = {});

   private:
    friend class InputAction;
    explicit CompositeSyntax(InputAction& action) : action_(action) {}
    InputAction& action_;
  };

  InputAction(InputActionMap& map, std::string name, InputActionType type, InputControlType expected);
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;

  const std::string& name() const { return name_; }
  InputActionType type() const { return type_; }
  InputControlType expectedControlType() const { return expected_; }
  InputActionMap& actionMap() const { return map_; }

  InputAction& AddBinding(std::string path, std::string groups = {});
  CompositeSyntax AddCompositeBinding(std::string composite, std::string name = {}, std::string groups = {});
  const std::vector<InputBinding>& bindings() const { return bindings_; }

  void Enable();
  void Disable();
  bool enabled() const { return enabled_; }
  InputActionPhase phase() const;

  // The current value: a button's press (0..1), a number, or a vector; zero at rest.
  template <class T>
  T ReadValue() const;
  bool IsPressed() const { return enabled_ && state_.actuated; }

  // The value the driver's press takes: none (a button), one number, or two.
  ControlKind valueKind() const { return valueKind_; }
  // A movement-of-the-frame action: bound to deltas or the wheel.
  bool relative() const { return relative_; }

  InputEvent started;
  InputEvent performed;
  InputEvent cancelled;

  // Engine side: one evaluation per frame, and the driver's hold.
  void Update(const InputDevices& devices, std::string_view bindingMask);
  void Hold(Vec2 value);
  void Release();
  void InvalidateBindings() {
    resolved_.clear();
    resolvedMask_.reset();
  }

 private:
  struct State {
    bool actuated = false;
    Vec2 value{0, 0};
    bool operator==(const State&) const = default;
  };
  struct HeldValue {
    Vec2 value;
    int framesLeft;  // -1: until released
  };
  using Resolved = std::variant<ControlRef, Composite>;

  void Learn(const InputBinding& binding);
  void LearnPart(const InputBinding& part) const;
  void Resolve(std::string_view bindingMask);
  State Read(const InputDevices& devices, bool withTaps) const;
  bool Actuates(float magnitude) const;
  // Moves to a new state, telling listeners as the action type says. False if this action
  // went away during a listener.
  bool MoveTo(const State& next);
  bool Tell(const InputEvent& event, InputActionPhase phase, Vec2 value);

  InputActionMap& map_;
  std::string name_;
  InputActionType type_;
  InputControlType expected_;
  std::vector<InputBinding> bindings_;
  std::vector<Resolved> resolved_;
  std::optional<std::string> resolvedMask_;
  bool enabled_ = false;
  State state_;
  std::optional<HeldValue> held_;
  ControlKind valueKind_ = ControlKind::Button;
  bool relative_ = false;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

template <>
float InputAction::ReadValue<float>() const;
template <>
Vec2 InputAction::ReadValue<Vec2>() const;
template <>
bool InputAction::ReadValue<bool>() const;
template <>
float InputCallbackContext::ReadValue<float>() const;
template <>
Vec2 InputCallbackContext::ReadValue<Vec2>() const;

}  // namespace fl
