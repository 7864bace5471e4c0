/*
 * Scales a task screen between flat and full size, handing back tween ids so that the owner can
 * cancel them, and moves a picture to the pointer.
 */
#include "life/task_screen.h"

#include "kit/services/player_input.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_layout.h"

namespace fl {

uint64_t GrowTaskScreen(Component& owner, Ease ease) {
  SceneObject& screen = owner.object();
  screen.SetLocalScale({0, 0, 1});
  return owner.world().tweens().Scale(screen, {1, 1, 1}, kTaskScreenTweenSeconds).SetEase(ease).id();
}

uint64_t ShrinkTaskScreen(Component& owner, uint64_t running, Ease ease, float delay, std::function<void()> done) {
  TweenSystem& tweens = owner.world().tweens();
  // Dropped first, so that two tweens never pull the same scale in different directions.
  tweens.Cancel(running);
  return tweens.Scale(owner.object(), {0, 0, 1}, kTaskScreenTweenSeconds)
      .SetDelay(delay)
      .SetEase(ease)
      .SetOnComplete(std::move(done))
      .id();
}

void FollowPointer(SceneObject* picture, const PlayerInput* input) {
  if (!picture || !input) return;
  const float pixelsPerUnit = CurrentUiScale(picture->world()).pixelsPerUnit;
  // Guards the division below: at 1.5 pixels per unit, pointer (960, 540) becomes canvas position
  // (640, 360).
  if (pixelsPerUnit <= 0) return;
  picture->EnsureRect().anchoredPosition = input->PointerPosition() / pixelsPerUnit;
}

}  // namespace fl
