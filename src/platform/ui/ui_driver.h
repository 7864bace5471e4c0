#pragma once
// What the command driver does to the interface. Each returns "" on success or the reason for an
// `error: REASON` reply; the caller runs one frame afterwards.
#include <optional>
#include <string>

#include "platform/core/math.h"

namespace fl {

class SceneObject;
class World;

enum class PointerAction { Click, Down, Up, Enter, Exit };

// Pointer event(s) on target at its centre; Click is down, up and click. Fails when the target
// is not active in the hierarchy, not interactable (a button, slider or field switched off, or
// an object that takes no pointer) or covered at its centre by another element.
std::string DriverPointer(World& world, SceneObject& target, PointerAction action);
// Where a real touch or click lands on target: its centre as fractions of the window's width and
// height from the top left; or nullopt with the reason in *problem (the same checks as a click).
std::optional<Vec2> DriverWhere(World& world, SceneObject& target, std::string* problem);
// `pointer X Y`: the mouse moves there (canvas units, origin bottom left).
void DriverMovePointer(World& world, const Vec2& canvasPosition);
// An input field's text is replaced (as far as its content type allows); its change and
// end-of-edit events fire.
std::string DriverType(World& world, SceneObject& target, const std::string& text);
// A slider is set as dragging it would: clamped, rounded for whole numbers, change event when the
// value changed.
std::string DriverSlide(World& world, SceneObject& target, float value);
// The text of the object's label (or 3D text), else of the first label below it.
std::optional<std::string> LabelTextOf(const SceneObject& object);

}  // namespace fl
