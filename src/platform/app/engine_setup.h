#pragma once
// Joins the engine's modules to a running application: the display and renderer, the interface,
// input, sound and collisions; then hands the game its turn to register itself and its assets.
#include <memory>
#include <string>

namespace fl {

class Application;
class Display;

// Installs every module into the application's world. Opens the display when the mode draws;
// returns "" or why the display could not be had.
std::string SetUpEngine(Application& app, std::unique_ptr<Display>& display);
// Every component class of the engine's modules, in the reflection registry.
void RegisterEngineClasses();
// The window's drawable area changed size (pixels).
void OnWindowResized(int width, int height);
// Held keys and the driver's controls are let go, as at a fresh start.
void ResetEngineForRestart();
void ShutDownEngine();

}  // namespace fl
