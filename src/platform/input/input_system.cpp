/*
 * Runs the input step of each frame: the shared devices are latched first, then each live action
 * set reads them, or reads idle devices while game input is held.
 */
#include "platform/input/input_system.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/world.h"
#include "platform/input/input_action_asset.h"
#include "platform/input/input_devices.h"
#include "platform/input/input_driver.h"

namespace fl {

void InstallInput(World& world) {
  world.AddSystem(Phase::Input, "input", [](World&) { UpdateInput(); });
}

namespace {
bool gGameInputHeld = false;
}  // namespace

void HoldGameInput(bool held) { gGameInputHeld = held; }
bool GameInputHeld() { return gGameInputHeld; }

void UpdateInput() {
  InputDevices& real = InputDevices::Get();
  real.BeginFrame();
  // Never fed, so it reads as everything at rest. The real devices are latched even during a hold,
  // so presses made meanwhile do not wait and surface when it ends.
  static const InputDevices idle;
  const InputDevices& devices = gGameInputHeld ? idle : real;
  // A listener may destroy an action set, or make one.
  std::vector<std::pair<InputActionAsset*, std::weak_ptr<int>>> assets;
  // Looping over a copy keeps the iteration valid when the list changes; a set made during the
  // loop first updates next frame.
  for (InputActionAsset* a : InputActionAssets()) assets.emplace_back(a, a->life());
  for (const auto& [asset, alive] : assets) {
    if (!alive.expired()) asset->Update(devices);
  }
}

void SetTextInputActive(bool active) { InputDevices::Get().SetKeyboardTaken(active); }

void SetInputScreenSize(int width, int height) { InputDevices::Get().SetScreenSize(width, height); }

void ResetInput() {
  gGameInputHeld = false;
  InputDevices::Get().Reset();
  ResetDriverControls();
}

}  // namespace fl
