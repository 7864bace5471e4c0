#pragma once
// Pointer, wheel and keyboard input for the interface. Input arrives in canvas units (origin
// bottom left) and is handed out in the Pointer phase of the next frame: to the topmost element
// that takes the pointer, or to the nearest element above it that handles pointer events (the
// button under its label). An element that takes the pointer keeps it from the world behind.
#include <string>

#include "platform/core/math.h"
#include "platform/core/pointer_event.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"

namespace fl {

class SceneObject;
class World;
struct UiFrame;

// Starts the interface of a world (the Pointer-phase system). Safe to call again; the first
// Canvas calls it too, but the app should call it at start so it is never added mid-frame.
void InstallUi(World& world);
// Registers the interface module's component classes with the reflection registry.
void RegisterUiClasses();

// Mouse is pointer 0; touches are 1 and up.
void QueuePointerMove(World& world, int pointerId, const Vec2& position);
void QueuePointerDown(World& world, int pointerId, const Vec2& position);
void QueuePointerUp(World& world, int pointerId, const Vec2& position);
void QueuePointerLeave(World& world, int pointerId);
// Wheel steps at a point: positive scrolls towards the top of a list.
void QueueWheel(World& world, const Vec2& position, float steps);
void QueueText(World& world, std::string text);
void QueueEditKey(World& world, EditKey key);
// Where a pointer was last seen (the mouse's position for the wheel).
Vec2 PointerPosition(World& world, int pointerId);

// Whether the pointer is over an element that takes it, or is held down after pressing one:
// the player's look and tap then leave it alone.
bool PointerOverUi(World& world, int pointerId = 0);
bool PointerOverUi(World& world, const Vec2& canvasPosition);
// An input field has the keyboard: keys type into it instead of moving the player.
bool UiWantsKeyboard(World& world);

InputField* FocusedField(World& world);
// Moves the focus; the field that had it ends its edit.
void SetFocusedField(World& world, InputField* field);

// Presses within root (an on-screen keyboard) leave the focused field its focus; keep false
// forgets the root again.
void KeepFocusWithin(World& world, const SceneObject* root, bool keep = true);

// The layout this frame's pointer events use; laid out afresh outside event handling.
const UiFrame& CurrentUiFrame(World& world);
// The canvases' scale for the screen as it is now (pixels per canvas unit), without laying
// anything out.
CanvasScale CurrentUiScale(World& world);
// The layout the interface is drawn with, laid out afresh: the next frame's pointer events use it
// too (they point at what was drawn) unless something outside the frame may have changed the
// interface since.
const UiFrame& DrawnUiFrame(World& world);
// Something outside the frame (a driver command) may have changed the interface: the next pointer
// events lay it out afresh.
void ForgetDrawnUi(World& world);

enum class PointerKind { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag };
// Hands one event to every enabled component of the object.
void SendPointerEvent(SceneObject& target, PointerKind kind, const PointerEvent& event);
// The object that handles events for a hit node: the node or the nearest one above it with a
// component that takes the pointer and is not merely a picture or text.
SceneObject* HandlerOf(const UiFrame& frame, const SceneObject& hit);

// Runs the events queued so far (the Pointer-phase system calls it).
void ProcessUiInput(World& world);

}  // namespace fl
