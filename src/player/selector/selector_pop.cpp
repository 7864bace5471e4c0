/*
 * Grows and shrinks a panel's buttons by tweening each one's scale, skipping null entries and
 * dropping a tween already running on the button.
 */
#include "player/selector/selector_pop.h"

#include "kit/show.h"
#include "platform/core/world.h"
#include "player/input/input_manager.h"

namespace fl {

void PopIn(World& world, const std::vector<SceneObject*>& rects, Ease ease) {
  for (SceneObject* rect : rects) {
    if (!rect) continue;
    world.tweens().Cancel(rect);  // a shrink still under way must not close the panel again
    rect->SetLocalScale({0, 0, 0});
    world.tweens().Scale(*rect, {1, 1, 1}, kSelectorPopSeconds).SetEase(ease);
  }
}

// `done` needs at least one non-null button: for an empty list it never runs.
void PopOut(World& world, const std::vector<SceneObject*>& rects, Ease ease, const std::function<void()>& done) {
  for (SceneObject* rect : rects) {
    if (!rect) continue;
    // A growth still under way would otherwise pull against the shrink.
    world.tweens().Cancel(rect);
    world.tweens().Scale(*rect, {0, 0, 0}, kSelectorPopSeconds).SetEase(ease).SetOnComplete(done);
  }
}

}  // namespace fl
