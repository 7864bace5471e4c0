#pragma once
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace fl {

// Runs its onClick list when clicked while interactable.
class Button : public Selectable {
 public:
  UiEvent<> onClick;

  void OnPointerClick(const PointerEvent&) override;
  // As a click would (does nothing when not interactable).
  void Press();
};

}  // namespace fl
