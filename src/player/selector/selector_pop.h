#pragma once
// How the tool wheel and the colour picker come and go: every button pops up from nothing, and
// shrinks back to nothing when the panel closes.
#include <functional>
#include <vector>

#include "platform/core/tween.h"

namespace fl {

class World;

inline constexpr float kSelectorPopSeconds = 0.1f;
inline constexpr float kSelectorVolume = 0.85f;
inline constexpr float kSelectorOpenPitch = 2.5f;
inline constexpr float kSelectorClosePitch = 1.5f;

void PopIn(World& world, const std::vector<SceneObject*>& rects, Ease ease);
// Each button's shrink ends with `done`, so it runs once per button.
void PopOut(World& world, const std::vector<SceneObject*>& rects, Ease ease, const std::function<void()>& done);

}  // namespace fl
