/*
 * Owns the actions of one map and passes enabling and disabling on to them in the order they were
 * added; the map keeps no flag, so enabled() is worked out from the actions.
 */
#include "platform/input/input_action_map.h"

#include <algorithm>

#include "platform/input/input_action_asset.h"

namespace fl {

InputActionMap::InputActionMap(InputActionAsset& asset, std::string name) : asset_(asset), name_(std::move(name)) {}

InputAction& InputActionMap::AddAction(std::string name, InputActionType type, InputControlType expected) {
  actions_.push_back(std::make_unique<InputAction>(*this, std::move(name), type, expected));
  return *actions_.back();
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
  for (const auto& a : actions_) {
    if (a->name() == name) return a.get();
  }
  return nullptr;
}

// By index: a listener may add actions while others change.
void InputActionMap::Enable() {
  for (size_t i = 0; i < actions_.size(); ++i) actions_[i]->Enable();
}

void InputActionMap::Disable() {
  // The set owns this map, so its life stands for the map's: when a listener destroys the set, the
  // loop ends before actions_ is read.
  const std::weak_ptr<int> alive = asset_.life();
  for (size_t i = 0; !alive.expired() && i < actions_.size(); ++i) actions_[i]->Disable();
}

bool InputActionMap::enabled() const {
  return std::any_of(actions_.begin(), actions_.end(), [](const auto& a) { return a->enabled(); });
}

}  // namespace fl
