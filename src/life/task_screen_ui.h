#pragma once
// How a household task screen looks: a full-screen panel on its own canvas, a title at the top, a
// hint under the task and a button along the bottom. Readable from a 1280 x 720 window to a
// phone held upright: everything stands in a column in the middle of the canvas.
#include <string>

#include "kit/builder.h"

namespace fl {

class SceneParts;

// Over the heads-up display, under the phone, the alerts and the pause.
inline constexpr int kTaskScreenLayer = 14;

// The screen, closed, filling a canvas of its own named "<name>Canvas".
Ui TaskScreen(SceneParts& parts, const std::string& name, const Color& backdrop);
void TaskTitle(Ui panel, const LocalText& title);
void TaskHint(Ui panel, const LocalText& hint, float y);
// A wide button along the bottom of the panel.
Ui TaskButton(Ui panel, const char* name, const LocalText& caption, const Color& color, float y = 70);
// A picture that follows the pointer: anchored at the bottom left, drawn over everything else of
// the screen, and letting the pointer through to what lies under it.
SceneObject& PointerPicture(Ui screen, const char* name, std::string_view sprite, float size);

}  // namespace fl
