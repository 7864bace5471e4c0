#pragma once
// What a button press (or a slider or field change) runs: bindings to named operations of scene
// objects, called through reflection as the scene content wires them, and C++ callbacks for
// builders.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/reflection.h"

namespace fl {

struct UiBinding {
  SceneObject* target = nullptr;
  std::string className;  // only this component class of the target; "" any that has it
  std::string operation;
  std::optional<Value> argument;  // fixed argument; none: the event's own value if it takes one
};

// Runs one binding. "" when an operation ran, else why nothing did (also logged).
std::string RunBinding(const UiBinding& binding, const Value* eventValue);
// Whether the binding would find its operation, without running it: "" or what is missing (no
// target, no such component, no operation of that name taking its argument).
std::string CheckBinding(const UiBinding& binding);

template <class... Args>
class UiEvent {
 public:
  std::vector<UiBinding> bindings;

  void AddBinding(SceneObject& target, std::string operation, std::optional<Value> argument = std::nullopt,
                  std::string className = {}) {
    bindings.push_back({&target, std::move(className), std::move(operation), std::move(argument)});
  }
  void AddListener(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  // Bindings first, then callbacks, each from a copy: a call may change the lists.
  void Invoke(Args... args) const {
    const std::vector<UiBinding> bound = bindings;
    const Value value = EventValue(args...);
    for (const UiBinding& b : bound) RunBinding(b, sizeof...(Args) ? &value : nullptr);
    const auto calls = listeners_;
    for (const auto& call : calls) call(args...);
  }

 private:
  static Value EventValue() { return nullptr; }
  static Value EventValue(float v) { return FloatJson(v); }
  static Value EventValue(const std::string& v) { return v; }
  std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace fl
