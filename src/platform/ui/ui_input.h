#pragma once
// How the app hands SDL's events to the interface: call for every event polled, before the frame.
union SDL_Event;

namespace fl {

class World;

// Mouse, touch, wheel, text input and editing keys for the interface, F12 for a screenshot of the
// open display. Window size changes need nothing: the renderer reads the size every frame.
void HandleSdlEvent(World& world, const SDL_Event& event);

}  // namespace fl
