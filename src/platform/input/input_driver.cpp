/*
 * Feeds scripted commands into the game by three routes. Named actions are looked up in the live
 * action sets and held or released directly. Controller controls are checked and then written into
 * the shared InputDevices, where they stay until changed and reach the actions through the usual
 * frame update. The on-screen stick and drag are kept in one shared DriverControls, which the
 * on-screen controls poll. Calls that can refuse return the reason as text, and an empty string
 * means success.
 */
#include "platform/input/input_driver.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/world.h"
#include "platform/input/input_action_asset.h"
#include "platform/input/input_devices.h"
#include "platform/input/input_system.h"

namespace fl {
namespace {

// An empty stick means the driver holds nothing, which is different from a stick held at some
// position. dragFrame is the one frame in which drag may be read.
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
  // Each action is paired with its set's life token, so a caller can tell later whether the
  // pointer still leads anywhere.
  Found found;
  disabled = 0;
  for (InputActionAsset* asset : InputActionAssets()) {
    std::vector<InputAction*> matches;
    // A name with a slash is resolved by the set itself and gives at most one match per set; a
    // bare name is tried in each map, so one set can give several.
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

// The count separates an action that exists but is switched off from a name that matched nothing.
std::string NotFound(std::string_view name, int disabled) {
  if (disabled > 0) return std::string(name) + " is not enabled";
  return "no action named " + std::string(name);
}

// The value a press gives, or why the numbers do not fit the action.
std::string ValueFor(const InputAction& action, std::optional<float> x, std::optional<float> y, Vec2& value) {
  // Refusing Y without X first means the count below can tell the cases apart: 0 for none, 1 for X
  // alone, 2 for both.
  if (y && !x) return "a Y value needs an X value";
  if ((x && !std::isfinite(*x)) || (y && !std::isfinite(*y))) return "values must be finite numbers";
  const int count = x ? (y ? 2 : 1) : 0;
  switch (action.valueKind()) {
    case ControlKind::Button:
      if (count > 1) return action.name() + " is a button: give no value, or one";
      // A button pressed with no number gets 1; a given number is passed on as it is, so 0.25
      // becomes (0.25, 0).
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

// NaN is handled apart because std::clamp would hand it back unchanged; infinities end at -1 or 1.
float Clamped(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 1.0f); }

constexpr int64_t kDriverPad = 0;                                            // the controller the driver holds
constexpr int kLeftX = 0, kRightX = 2, kLeftTrigger = 4, kRightTrigger = 5;  // SDL's axis order

// An empty list passes, so callers test the size first.
bool Within(const std::vector<float>& values, float low, float high) {
  return std::all_of(values.begin(), values.end(), [&](float v) { return std::isfinite(v) && v >= low && v <= high; });
}

std::string PadVector(GamepadControl control, const std::vector<float>& v) {
  if (v.size() != 2 || !Within(v, -1, 1)) return "a stick or the dpad needs X Y, each -1 to 1";
  InputDevices& d = InputDevices::Get();
  if (control == GamepadControl::Dpad) {
    // All four directions are written each time, so a new value also lets go of the old one: (1,
    // 0) followed by (-1, 0) releases Right and presses Left. Exactly 0.5 presses nothing.
    d.GamepadDpad(kDriverPad, ControlPart::Right, v[0] > 0.5f);
    d.GamepadDpad(kDriverPad, ControlPart::Left, v[0] < -0.5f);
    d.GamepadDpad(kDriverPad, ControlPart::Up, v[1] > 0.5f);
    d.GamepadDpad(kDriverPad, ControlPart::Down, v[1] < -0.5f);
    return {};
  }
  const int x = control == GamepadControl::LeftStick ? kLeftX : kRightX;
  d.GamepadAxis(kDriverPad, x, v[0]);
  // Each stick's Y axis follows its X axis, hence x + 1. Pushing up by 0.5 is stored as -0.5;
  // subtracting from zero keeps a centred stick at plain 0 and not -0.
  d.GamepadAxis(kDriverPad, x + 1, 0.0f - v[1]);  // the device's +Y is down
  return {};
}

std::string PadTrigger(GamepadControl control, const std::vector<float>& v) {
  if (v.size() != 1 || !Within(v, 0, 1)) return "a trigger needs X, 0 to 1";
  const int axis = control == GamepadControl::LeftTrigger ? kLeftTrigger : kRightTrigger;
  InputDevices::Get().GamepadAxis(kDriverPad, axis, v[0]);
  return {};
}

std::string PadButton(GamepadControl control, const std::vector<float>& v) {
  // Worked out before the check, but used only once the next line has refused anything other than
  // 0 or 1.
  const bool down = v.empty() || v[0] == 1;
  if (v.size() > 1 || (!v.empty() && v[0] != 0 && v[0] != 1)) return "a button needs no value, 1 (down) or 0 (up)";
  InputDevices::Get().GamepadButton(kDriverPad, control, down);
  return {};
}

}  // namespace

std::string PressAction(std::string_view action, std::optional<float> x, std::optional<float> y) {
  if (GameInputHeld()) return "an overlay has the screen: the game takes no input";
  int disabled = 0;
  const Found found = ActionsNamed(action, disabled);
  if (found.empty()) return NotFound(action, disabled);
  Vec2 value(0, 0);
  // The first match decides which numbers are accepted; the same value then goes to every match.
  if (std::string error = ValueFor(*found.front().first, x, y, value); !error.empty()) return error;
  for (const auto& [a, alive] : found) {
    // Tested just before each use: if holding an earlier action ended the set of a later one, that
    // pointer is skipped.
    if (!alive.expired()) a->Hold(value);
  }
  return {};
}

std::string ReleaseAction(std::string_view action) {
  int disabled = 0;
  const Found found = ActionsNamed(action, disabled);
  // A name whose matches are all disabled is no error here: the list is empty and nothing is
  // released.
  if (found.empty() && disabled == 0) return NotFound(action, disabled);
  for (const auto& [a, alive] : found) {
    if (!alive.expired()) a->Release();
  }
  return {};
}

void DriverStick(float x, float y) {
  const Vec2 held(Clamped(x), Clamped(y));
  // The comparison comes after clamping, so (NaN, 0) lets go as (0, 0) does, while (2, -0.5) is
  // held as (1, -0.5).
  Controls().stick = held == Vec2(0, 0) ? std::nullopt : std::optional<Vec2>(held);
}

void DriverDrag(float dx, float dy) {
  if (!std::isfinite(dx) || !std::isfinite(dy)) return;
  const World* world = World::CurrentOrNull();
  const uint64_t next = (world ? world->time().frameCount : 0) + 1;
  DriverControls& c = Controls();
  // Drags sent within one frame add up, and a later frame starts again from zero. At frame 41, (3,
  // 0) and (2, 1) make (5, 1) for frame 42. With no world the count is taken as 0, so the target
  // is frame 1.
  if (c.dragFrame != next) c.drag = Vec2(0, 0);
  c.drag += Vec2(dx, dy);
  c.dragFrame = next;
}

std::string DriverPad(std::string_view control, const std::vector<float>& values) {
  const std::optional<ControlRef> ref = ParseControlPath("<Gamepad>/" + std::string(control));
  // Only a whole control is accepted, since the helpers write entire sticks, triggers and buttons,
  // not one direction of them.
  if (control.empty() || !ref || ref->part != ControlPart::Whole) {
    return "no controller control named " + std::string(control);
  }
  const auto c = static_cast<GamepadControl>(ref->control);
  switch (ref->kind) {
    case ControlKind::Vector2: return PadVector(c, values);
    case ControlKind::Axis: return PadTrigger(c, values);
    case ControlKind::Button: return PadButton(c, values);
  }
  return {};
}

std::optional<Vec2> DriverStickHold() { return Controls().stick; }

// Reading does not use the drag up, so several touch fields can see the same one in that frame. An
// old drag needs no clearing, as its frame number no longer matches.
Vec2 DriverDragIn(uint64_t frame) { return Controls().dragFrame == frame ? Controls().drag : Vec2(0, 0); }

void ResetDriverControls() { Controls() = DriverControls{}; }

}  // namespace fl
