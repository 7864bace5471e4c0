/*
 * Works out whether a control may be used and which tint its graphic should have, then fades the
 * graphic towards it frame by frame. The pointer handlers only set the hover and press flags;
 * Update reads them on its next run.
 */
#include "platform/ui/selectable.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace fl {

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  for (const SceneObject* o = &object(); o; o = o->parent()) {
    const CanvasGroup* group = o->GetComponent<CanvasGroup>();
    if (group && group->enabled() && !group->interactable) return false;
  }
  return true;
}

Graphic* Selectable::Target() const { return targetGraphic ? targetGraphic : object().GetComponent<Graphic>(); }

// The order is the priority: disabled hides a press, and a press hides hover.
Color Selectable::WantedTint() const {
  if (!IsInteractable()) return colors.disabled;
  if (pressed_) return colors.pressed;
  if (hovered_) return colors.highlighted;
  return colors.normal;
}

void Selectable::OnDisable() {
  // The flags are cleared first, so the tint set here, without a fade, is the normal or the
  // disabled one.
  hovered_ = pressed_ = false;
  if (Graphic* g = Target()) g->SetTint(WantedTint());
}

void Selectable::Update() {
  Graphic* g = Target();
  if (!g) return;
  const Color wanted = WantedTint();
  const Color now = g->tint();
  if (now == wanted) return;
  const float fade = colors.fadeDuration;
  if (!tintSet_ || fade <= 0) {
    g->SetTint(wanted);
    tintSet_ = true;
    return;
  }
  // A share of the remaining gap, not of the whole: 0.02 s of a 0.1 s fade covers 20% of what is
  // left, so the steps shrink and need the final snap below.
  const float t = std::clamp(time().unscaledDeltaTime / fade, 0.0f, 1.0f);
  g->SetTint(Lerp(now, wanted, t));
  // Close enough: land exactly, so the graphic settles.
  const Color after = g->tint();
  if (std::abs(after.r - wanted.r) + std::abs(after.g - wanted.g) + std::abs(after.b - wanted.b) +
          std::abs(after.a - wanted.a) <
      0.004f) {
    g->SetTint(wanted);
  }
}

}  // namespace fl

using fl::Selectable;

FL_REGISTER(Selectable) { FL_FIELD(interactable); }
