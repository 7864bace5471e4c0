#pragma once
// The mouse held by the game for looking around: while captured the pointer is hidden and kept
// in the window, and the mouse's movement turns the view. Only a visible window can hold it;
// headless and off-screen runs keep the pointer as it is.
namespace fl {

void SetMouseCaptured(bool captured);
// Whether the game holds the mouse now.
bool MouseCaptured();

}  // namespace fl
