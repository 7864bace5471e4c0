#pragma once
// The mouse held by the game for looking around: while captured the pointer is hidden and kept
// in the window, and the mouse's movement turns the view. Only a visible window can hold it;
// headless and off-screen runs keep the pointer as it is.
namespace fl {

void SetMouseCaptured(bool captured);
// Whether the game holds the mouse now.
bool MouseCaptured();
// The system's own mouse cursor over the window: hidden while the game draws a pointer of its own
// (the controller's), so that only one is seen. Whether it shows now (never while captured).
void ShowSystemCursor(bool shown);
bool SystemCursorShown();

}  // namespace fl
