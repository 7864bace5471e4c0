#pragma once
// An action set: its maps and control schemes, as the game builds it. Every live set is known
// to the input system, which updates their enabled actions once per frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_action_map.h"

namespace fl {

class InputDevices;

// A way of playing: the binding group it uses and the devices it needs.
struct InputControlScheme {
  std::string name;
  std::string bindingGroup;
  std::vector<std::string> requiredDevices;  // "<Gamepad>", "<Keyboard>", ...

  InputControlScheme& WithRequiredDevice(std::string device);
  // Every required device is connected.
  bool SupportsDevices(const InputDevices& devices) const;
};

class InputActionAsset {
 public:
  explicit InputActionAsset(std::string name);
  ~InputActionAsset();
  InputActionAsset(const InputActionAsset&) = delete;
  InputActionAsset& operator=(const InputActionAsset&) = delete;

  const std::string& name() const { return name_; }

  InputActionMap& AddActionMap(std::string name);
  InputActionMap* FindActionMap(std::string_view name) const;
  // "Map/Action", or an action name searched in every map.
  InputAction* FindAction(std::string_view nameOrPath) const;
  const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }

  InputControlScheme& AddControlScheme(std::string name, std::string bindingGroup);
  const InputControlScheme* FindControlScheme(std::string_view name) const;
  const std::vector<InputControlScheme>& controlSchemes() const { return schemes_; }

  // Only bindings of this group take part; empty: every binding does.
  void SetBindingMask(std::string group) { bindingMask_ = std::move(group); }
  const std::string& bindingMask() const { return bindingMask_; }

  void Enable();
  void Disable();

  // Engine side.
  void Update(const InputDevices& devices);
  std::weak_ptr<int> life() const { return life_; }

 private:
  std::string name_;
  std::vector<std::unique_ptr<InputActionMap>> maps_;
  std::vector<InputControlScheme> schemes_;
  std::string bindingMask_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// Every live action set, oldest first.
const std::vector<InputActionAsset*>& InputActionAssets();

}  // namespace fl
