/*
 * Animates a store tile under the pointer. Entering and leaving both go through Settle, which
 * tweens the highlight's fill and the cover's scale to the given targets and skips whichever
 * reference is null.
 */
#include "desktop/dadav/dadav_button.h"

#include "platform/core/reflection.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"

namespace fl {

void DadavButton::Settle(float fill, float scale) {
  if (img) {
    Image* image = img;
    // Starts from the current fill, so a pointer that leaves halfway drains the bar from where it
    // stands.
    world().tweens().Value(&img->object(), image->fillAmount, fill, kHoverSeconds,
                           [image](float f) { image->SetFillAmount(f); });
  }
  if (main) world().tweens().Scale(*main, {scale, scale, 1}, kHoverSeconds);
}

void DadavButton::OnPointerEnter(const PointerEvent&) { Settle(1, kHoverScale); }

void DadavButton::OnPointerExit(const PointerEvent&) { Settle(0, kRestScale); }

}  // namespace fl

using fl::DadavButton;

FL_REGISTER(DadavButton) {
  FL_FIELD(img);
  FL_FIELD(main);
}
