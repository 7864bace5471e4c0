/*
 * Sends pointer clicks and direct calls through Press, so both meet the same enabled and
 * interactable checks.
 */
#include "platform/ui/button.h"

#include "platform/core/reflection.h"

namespace fl {

void Button::OnPointerClick(const PointerEvent&) { Press(); }

void Button::Press() {
  if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace fl

using fl::Button;

FL_REGISTER(Button) {
  c.Base<fl::Selectable>();
  FL_OP(Press);
}
