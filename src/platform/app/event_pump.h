#pragma once

namespace fl {

class Application;

// Hands every waiting window, keyboard, mouse, touch and controller event to the modules.
void PumpEvents(Application& app);

}  // namespace fl
