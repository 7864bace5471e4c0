/*
 * Plays the entrance of a totals panel: OnEnable hides it and starts a colour tween on the
 * backdrop, whose end calls OnComplete to show it.
 */
#include "careers/darezido/darezido_total.h"

#include "kit/show.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"

namespace fl {

void DarEzidoTotal::OnEnable() {
  Hide(TotalScreen);
  // With no backdrop there is no tween to wait for, so the panel is shown at once.
  if (!backgroundImage) {
    OnComplete();
    return;
  }
  Image* image = backgroundImage;
  image->color = BackgroundNullColor;
  // Ignoring the time scale lets the fade end even while game time stands still.
  world()
      .tweens()
      .Value(&object(), BackgroundNullColor, BackgroundColor, kFadeSeconds,
             [image](const Color& c) { image->color = c; })
      .SetIgnoreTimeScale()
      .SetOnComplete([this] { OnComplete(); });
}

void DarEzidoTotal::OnComplete() { Show(TotalScreen); }

}  // namespace fl

using fl::DarEzidoTotal;

FL_REGISTER(DarEzidoTotal) {
  FL_FIELD(backgroundImage);
  FL_FIELD(BackgroundNullColor);
  FL_FIELD(BackgroundColor);
  FL_FIELD(TotalScreen);
  FL_OP(OnComplete);
}
