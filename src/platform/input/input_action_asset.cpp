/*
 * Keeps one list of live action sets and runs each set's maps. The constructor and destructor
 * enter and leave the list, and Update passes the device state and the set's binding mask down
 * through the maps to their actions. Listeners may run inside these calls and destroy the set, so
 * Update and Disable watch life_, which dies with the set, and check it before touching a member
 * again.
 */
#include "platform/input/input_action_asset.h"

#include <algorithm>

#include "platform/input/input_control.h"
#include "platform/input/input_devices.h"

namespace fl {
namespace {

// Built on first use, so a set with static storage can register during start-up and still find the
// list when it is destroyed.
std::vector<InputActionAsset*>& Assets() {
  static std::vector<InputActionAsset*> assets;
  return assets;
}

std::optional<InputDeviceKind> DeviceNamed(std::string_view layout) {
  if (layout == "<Keyboard>") return InputDeviceKind::Keyboard;
  if (layout == "<Mouse>") return InputDeviceKind::Mouse;
  if (layout == "<Gamepad>") return InputDeviceKind::Gamepad;
  if (layout == "<Touchscreen>") return InputDeviceKind::Touchscreen;
  return std::nullopt;
}

}  // namespace

InputControlScheme& InputControlScheme::WithRequiredDevice(std::string device) {
  requiredDevices.push_back(std::move(device));
  return *this;
}

// An unknown or differently cased name, such as "<keyboard>", makes the scheme unsupported, while
// a scheme that requires no device is supported everywhere.
bool InputControlScheme::SupportsDevices(const InputDevices& devices) const {
  return std::all_of(requiredDevices.begin(), requiredDevices.end(), [&](const std::string& d) {
    const auto kind = DeviceNamed(d);
    return kind && devices.HasDevice(*kind);
  });
}

InputActionAsset::InputActionAsset(std::string name) : name_(std::move(name)) { Assets().push_back(this); }

InputActionAsset::~InputActionAsset() { std::erase(Assets(), this); }

InputActionMap& InputActionAsset::AddActionMap(std::string name) {
  maps_.push_back(std::make_unique<InputActionMap>(*this, std::move(name)));
  return *maps_.back();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
  for (const auto& m : maps_) {
    if (m->name() == name) return m.get();
  }
  return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrPath) const {
  // Only the first slash splits: "Player/Run" looks for "Run" in "Player" alone, with no fallback
  // to the other maps.
  if (const size_t slash = nameOrPath.find('/'); slash != std::string_view::npos) {
    const InputActionMap* map = FindActionMap(nameOrPath.substr(0, slash));
    return map ? map->FindAction(nameOrPath.substr(slash + 1)) : nullptr;
  }
  for (const auto& m : maps_) {
    if (InputAction* a = m->FindAction(nameOrPath)) return a;
  }
  return nullptr;
}

// The reference lasts until the next AddControlScheme, which may move the elements; finish the
// WithRequiredDevice chain before that.
InputControlScheme& InputActionAsset::AddControlScheme(std::string name, std::string bindingGroup) {
  schemes_.push_back(InputControlScheme{std::move(name), std::move(bindingGroup), {}});
  return schemes_.back();
}

const InputControlScheme* InputActionAsset::FindControlScheme(std::string_view name) const {
  for (const auto& s : schemes_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

void InputActionAsset::Enable() {
  for (size_t i = 0; i < maps_.size(); ++i) maps_[i]->Enable();
}

void InputActionAsset::Disable() {
  const std::weak_ptr<int> alive = life_;
  for (size_t i = 0; !alive.expired() && i < maps_.size(); ++i) maps_[i]->Disable();
}

void InputActionAsset::Update(const InputDevices& devices) {
  const std::weak_ptr<int> alive = life_;
  for (size_t m = 0; !alive.expired() && m < maps_.size(); ++m) {
    InputActionMap& map = *maps_[m];
    for (size_t a = 0; !alive.expired() && a < map.actions().size(); ++a) {
      map.actions()[a]->Update(devices, bindingMask_);
    }
  }
}

const std::vector<InputActionAsset*>& InputActionAssets() { return Assets(); }

}  // namespace fl
