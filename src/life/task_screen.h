#pragma once
// What the household task screens (the toilet, the shower, the bed) share: they grow in from
// nothing when they open, shrink away when they close, and move a picture to where the player
// points.
#include <cstdint>
#include <functional>

#include "platform/core/tween.h"

namespace fl {

class Component;
class PlayerInput;
class SceneObject;

inline constexpr float kTaskScreenTweenSeconds = 0.3f;
// A screen whose task is done stays up this long before it shrinks away.
inline constexpr float kTaskDoneLingerSeconds = 0.6f;

// The screen of `owner` starts flat, (0, 0, 1), and grows to full size. Returns the tween.
uint64_t GrowTaskScreen(Component& owner, Ease ease);
// The screen of `owner` shrinks to (0, 0, 1) after `delay` game seconds, then `done` runs.
// Whatever tween the screen had under way (`running`) is dropped first. Returns the new tween.
uint64_t ShrinkTaskScreen(Component& owner, uint64_t running, Ease ease, float delay, std::function<void()> done);

// Puts the picture where the player's pointer is: the input routing's pointer position, in screen
// pixels, taken onto the canvas. The picture is anchored at the bottom left of a full-screen panel.
void FollowPointer(SceneObject* picture, const PlayerInput* input);

}  // namespace fl
