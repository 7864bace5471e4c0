/*
 * Plays one pop and one delayed fade each time the object is enabled, then deactivates it.
 */
#include "desktop/shell/upgrade_effect.h"

#include "platform/core/reflection.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"

namespace fl {

void UpgradeEffect::OnEnable() {
  SceneObject& self = object();
  CanvasGroup* group = self.GetComponent<CanvasGroup>();
  // The previous fade left the alpha at 0.
  if (group) group->alpha = 1;
  self.SetLocalScale({0.6f, 0.6f, 1});
  TweenSystem& tweens = world().tweens();
  pop_ = tweens.Scale(self, {1, 1, 1}, popSeconds).SetEase(Ease::OutBack).id();
  fade_ = tweens
              .Value(&self, 1.0f, 0.0f, fadeSeconds,
                     [group](float a) {
                       if (group) group->alpha = a;
                     })
              .SetDelay(popSeconds + holdSeconds)
              .SetOnComplete([this] { Complete(); })
              .id();
}

// A fade left running after an early hide could deactivate the next showing.
void UpgradeEffect::OnDisable() {
  world().tweens().Cancel(pop_);
  world().tweens().Cancel(fade_);
}

void UpgradeEffect::Complete() { object().SetActive(false); }

}  // namespace fl

using fl::UpgradeEffect;

FL_REGISTER(UpgradeEffect) {
  FL_FIELD(popSeconds);
  FL_FIELD(holdSeconds);
  FL_FIELD(fadeSeconds);
  FL_OP(Complete);
}
