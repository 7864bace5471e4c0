#include "platform/input/input_driver.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/world.h"
#include "platform/input/input_action_asset.h"

namespace fl {
namespace {

struct DriverControls {
  std::optional<Vec2> stick;
  Vec2 drag{0, 0};
  uint64_t dragFrame = 0;
};

DriverControls& Controls() {
  static DriverControls controls;
  return controls;
}

using Found = std::vector<std::pair<InputAction*, std::weak_ptr<int>>>;

// The actions of that name in every live set; `disabled` counts those switched off.
Found ActionsNamed(std::string_view name, int& disabled) {
  Found found;
  disabled = 0;
  for (InputActionAsset* asset : InputActionAssets()) {
    std::vector<InputAction*> matches;
    if (name.find('/') != std::string_view::npos) {
      if (InputAction* a = asset->FindAction(name)) matches.push_back(a);
    } else {
      for (const auto& map : asset->actionMaps()) {
        if (InputAction* a = map->FindAction(name)) matches.push_back(a);
      }
    }
    for (InputAction* a : matches) {
      if (a->enabled()) {
        found.emplace_back(a, asset->life());
      } else {
        ++disabled;
      }
    }
  }
  return found;
}

std::string NotFound(std::string_view name, int disabled) {
  if (disabled > 0) return std::string(name) + " is not enabled";
  return "no action named " + std::string(name);
}

// The value a press gives, or why the numbers do not fit the action.
std::string ValueFor(const InputAction& action, std::optional<float> x, std::optional<float> y, Vec2& value) {
  if (y && !x) return "a Y value needs an X value";
  if ((x && !std::isfinite(*x)) || (y && !std::isfinite(*y))) return "values must be finite numbers";
  const int count = x ? (y ? 2 : 1) : 0;
  switch (action.valueKind()) {
    case ControlKind::Button:
      if (count > 1) return action.name() + " is a button: give no value, or one";
      value = Vec2(x.value_or(1.0f), 0);
      return {};
    case ControlKind::Axis:
      if (count != 1) return action.name() + " takes one value (X)";
      value = Vec2(*x, 0);
      return {};
    case ControlKind::Vector2:
      if (count != 2) return action.name() + " takes two values (X Y)";
      value = Vec2(*x, *y);
      return {};
  }
  return {};
}

float Clamped(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 1.0f); }

}  // namespace

std::string PressAction(std::string_view action, std::optional<float> x, std::optional<float> y) {
  int disabled = 0;
  const Found found = ActionsNamed(action, disabled);
  if (found.empty()) return NotFound(action, disabled);
  Vec2 value(0, 0);
  if (std::string error = ValueFor(*found.front().first, x, y, value); !error.empty()) return error;
  for (const auto& [a, alive] : found) {
    if (!alive.expired()) a->Hold(value);
  }
  return {};
}

std::string ReleaseAction(std::string_view action) {
  int disabled = 0;
  const Found found = ActionsNamed(action, disabled);
  if (found.empty() && disabled == 0) return NotFound(action, disabled);
  for (const auto& [a, alive] : found) {
    if (!alive.expired()) a->Release();
  }
  return {};
}

void DriverStick(float x, float y) {
  const Vec2 held(Clamped(x), Clamped(y));
  Controls().stick = held == Vec2(0, 0) ? std::nullopt : std::optional<Vec2>(held);
}

void DriverDrag(float dx, float dy) {
  if (!std::isfinite(dx) || !std::isfinite(dy)) return;
  const World* world = World::CurrentOrNull();
  const uint64_t next = (world ? world->time().frameCount : 0) + 1;
  DriverControls& c = Controls();
  if (c.dragFrame != next) c.drag = Vec2(0, 0);
  c.drag += Vec2(dx, dy);
  c.dragFrame = next;
}

std::optional<Vec2> DriverStickHold() { return Controls().stick; }

Vec2 DriverDragIn(uint64_t frame) { return Controls().dragFrame == frame ? Controls().drag : Vec2(0, 0); }

void ResetDriverControls() { Controls() = DriverControls{}; }

}  // namespace fl
