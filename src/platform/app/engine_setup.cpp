/*
 * Brings the modules up in a fixed order: heap policy, component classes, the game's assets and
 * registration, then interface, input, collisions and sound, and last the display with its
 * renderer. The part before the display runs whatever the mode; only modes that draw go on to open
 * one. A display that fails to open comes back as text, and an empty string means success. Later
 * size changes enter through OnWindowResized, which setup also calls once itself.
 */
#include "platform/app/engine_setup.h"

#include "platform/app/application.h"
#include "platform/app/external_url.h"
#include "platform/app/heap_policy.h"
#include "platform/app/mouse_capture.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/input/fixed_touch_field.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics.h"
#include "platform/render/display.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/virtual_pointer.h"

namespace fl {
namespace {

bool Draws(RunMode mode) { return mode == RunMode::Window || mode == RunMode::Offscreen || mode == RunMode::Script; }

}  // namespace

void RegisterEngineClasses() {
  RegisterAudioClasses();
  RegisterInputClasses();
  RegisterPhysicsClasses();
  RegisterRenderClasses();
  RegisterUiClasses();
}

// The input size and the touch field's scale must change together, so both are set from the same
// new size.
void OnWindowResized(int width, int height) {
  SetInputScreenSize(width, height);
  FixedTouchField::SetPixelsPerCanvasUnit(CanvasScaleFor(width, height).pixelsPerUnit);
}

void ResetEngineForRestart() { ResetInput(); }

void ShutDownEngine() { ShutdownInput(); }

std::string SetUpEngine(Application& app, std::unique_ptr<Display>& display) {
  World& world = app.world();
  SetHeapPolicy();  // before any thread of the engine or the game starts
  RegisterEngineClasses();
  if (app.game().installAssets) app.game().installAssets();
  if (app.game().registerGame) app.game().registerGame();
  InstallUi(world);
  InstallInput(world);
  // After the interface's own pointer pass: while a field has the keyboard, keys type, they
  // don't walk the player.
  world.AddSystem(Phase::Pointer, "keyboard-focus", [](World& w) { SetTextInputActive(UiWantsKeyboard(w)); });
  world.AddSystem(Phase::Pointer, "system-cursor", [](World& w) { ShowSystemCursor(!VirtualPointerShown(w)); });
  InstallPhysics(world);
  const RunMode mode = app.options().mode;
  EnableExternalUrls(mode == RunMode::Window || mode == RunMode::Script);
  InstallAudio(world, mode == RunMode::Window || mode == RunMode::Script);
  // A display the caller already holds is kept as it is: it is neither reopened nor given a
  // renderer here.
  if (!Draws(mode) || display) return {};
  display = std::make_unique<Display>();
  DisplayOptions options;
  options.offscreen = mode == RunMode::Offscreen;
  if (app.game().windowIcon && !options.offscreen) options.icon = app.game().windowIcon();
  if (const auto& size = app.options().window) {
    options.width = size->width;
    options.height = size->height;
  }
  if (std::string problem = display->Open(options); !problem.empty()) {
    // Leaves the caller with a null display rather than one that failed to open.
    display.reset();
    return problem;
  }
  display->SetScreenshotFolder(app.dataDir());
  // Takes the size the display reports, not the one asked for, so input has a size even when no
  // --window was given.
  OnWindowResized(display->width(), display->height());
  if (mode != RunMode::Offscreen) EnableGameControllers(app.dataDir() / "gamecontrollerdb.txt");
  InstallRenderer(world, *display);
  return {};
}

}  // namespace fl
