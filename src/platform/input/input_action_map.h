/*
 * Holds its actions through pointers, so a reference from AddAction stays good as more are added;
 * the set it belongs to must outlive it.
 */
#pragma once
// A named set of actions, enabled and disabled together.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_action.h"

namespace fl {

// Declared only, since the set's header includes this one.
class InputActionAsset;

class InputActionMap {
 public:
  InputActionMap(InputActionAsset& asset, std::string name);
  InputActionMap(const InputActionMap&) = delete;
  InputActionMap& operator=(const InputActionMap&) = delete;

  const std::string& name() const { return name_; }
  InputActionAsset& asset() const { return asset_; }

  InputAction& AddAction(std::string name, InputActionType type, InputControlType expected = InputControlType::Any);
  // Null when no action has the name; of two with the same name, the first added.
  InputAction* FindAction(std::string_view name) const;
  const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }

  void Enable();
  void Disable();
  bool enabled() const;  // any of its actions

 private:
  InputActionAsset& asset_;
  std::string name_;
  std::vector<std::unique_ptr<InputAction>> actions_;
};

}  // namespace fl
