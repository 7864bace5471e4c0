#pragma once
// The sign-in button of the streaming platform tells the window when the pointer comes onto it
// and leaves it, so that the lines beside the button draw in and out.
#include "platform/core/component.h"

namespace fl {

class DarEzidoCategorySelection;

class DarEzidoEnterHover : public Component {
 public:
  DarEzidoCategorySelection* shell = nullptr;

  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
};

}  // namespace fl
