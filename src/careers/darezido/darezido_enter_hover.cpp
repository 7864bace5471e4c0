/*
 * Passes the pointer's coming and going to the window's EnterButton and ExitButton, and does
 * nothing while shell is not set.
 */
#include "careers/darezido/darezido_enter_hover.h"

#include "careers/darezido/darezido_category_selection.h"
#include "platform/core/reflection.h"

namespace fl {

void DarEzidoEnterHover::OnPointerEnter(const PointerEvent&) {
  if (shell) shell->EnterButton();
}

void DarEzidoEnterHover::OnPointerExit(const PointerEvent&) {
  if (shell) shell->ExitButton();
}

}  // namespace fl

using fl::DarEzidoEnterHover;

FL_REGISTER(DarEzidoEnterHover) { FL_FIELD(shell); }
