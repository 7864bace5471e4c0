/*
 * Runs timed colour tweens on two images: the outline fades once on enabling, then Tick queues a
 * batch of four on the sleep image each pulse. Their ids are kept in fades_, so that disabling can
 * cancel even those still waiting out a delay.
 */
#include "life/chores/sleepy.h"

#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"

namespace fl {

// The fades keep real time, as the pulse does.
uint64_t Sleepy::Fade(Image* image, const Color& from, const Color& to, float seconds, float delay) {
  // 0 is also what CancelFades leaves in a slot it has emptied.
  if (!image) return 0;
  return world()
      .tweens()
      .Value(&object(), from, to, seconds, [image](const Color& c) { image->color = c; })
      .SetDelay(delay)
      .SetIgnoreTimeScale()
      .id();
}

void Sleepy::CancelFades() {
  for (uint64_t& fade : fades_) {
    world().tweens().Cancel(fade);
    fade = 0;
  }
}

void Sleepy::OnEnable() {
  CancelFades();
  fades_[0] = Fade(OutlineImage, OutlineLowColor, OutlineFullColor, 1, 0);
  StartRoutine(Tick());
}

void Sleepy::OnDisable() { CancelFades(); }

Routine Sleepy::Tick() {
  co_await WaitRealSeconds(1);
  // The four are queued together and set apart by delay: up at 0 to 0.3 s, down at 1 to 2, up at 5
  // to 5.3, down at 8 to 9. The last ends well inside the 15 s pulse, so batches do not overlap.
  while (enabled()) {
    // The first flicker rises to the outline's own full colour.
    fades_[1] = Fade(SleepImage, SleepLowColor, OutlineFullColor, 0.3f, 0);
    fades_[2] = Fade(SleepImage, OutlineFullColor, SleepLowColor, 1, 1);
    fades_[3] = Fade(SleepImage, SleepLowColor, SleepFullColor, 0.3f, 5);
    fades_[4] = Fade(SleepImage, SleepFullColor, SleepLowColor, 1, 8);
    co_await WaitRealSeconds(kPulseSeconds);
    co_await WaitFrame();
  }
}

}  // namespace fl

using fl::Sleepy;

FL_REGISTER(Sleepy) {
  FL_FIELD(OutlineImage);
  FL_FIELD(OutlineLowColor);
  FL_FIELD(OutlineFullColor);
  FL_FIELD(SleepLowColor);
  FL_FIELD(SleepFullColor);
  FL_FIELD(SleepImage);
}
