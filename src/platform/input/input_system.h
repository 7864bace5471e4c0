#pragma once
// The input system as the application drives it: device events in, one update per frame in the
// Input phase (devices latched, then every enabled action of every live action set updated).
#include <filesystem>

union SDL_Event;

namespace fl {

class World;

// Adds the Input-phase update to a world.
void InstallInput(World& world);
// Registers the input module's component classes with the reflection registry.
void RegisterInputClasses();
// The Input-phase update itself.
void UpdateInput();

// Feeds one event of the application's event pump to the devices: keys, mouse, wheel, game
// controllers (added and removed while the game runs), touches, window size and focus.
void HandleInputEvent(const SDL_Event& event);
// Starts game controller support (the window mode; headless runs leave it off). Controllers
// already plugged in arrive as added events in the next pump. Beside SDL's own database of pads,
// `mappings` (a gamecontrollerdb.txt in the community's format, one pad a line) maps pads SDL
// does not know; a missing file is no fault. False when SDL refuses.
bool EnableGameControllers(const std::filesystem::path& mappings = {});
// Closes the open controllers.
void ShutdownInput();
// While an input field of the interface has the keyboard, typing must not play: held keys are
// let go and new presses ignored until it is given back. Call it as the focus changes.
void SetTextInputActive(bool active);
// While an overlay owns the screen (an advert), the game's actions see no device: held ones are
// let go at once and new presses go unseen until it is given back. The interface's pointer still
// works, so the overlay's own controls can be used.
void HoldGameInput(bool held);
bool GameInputHeld();
// The window's size in pixels; positions are reported from its bottom left corner.
void SetInputScreenSize(int width, int height);
// Forgets every device state and the driver's stick and drag, as a fresh start does.
void ResetInput();

}  // namespace fl
