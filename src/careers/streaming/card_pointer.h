#pragma once
// The pointer's part in the stream card: a side zone tells the card to lean its way while the
// pointer rests on it, and the card itself follows a drag (mouse or touch) and swipes when let go.
#include "platform/core/component.h"

namespace fl {

class CardSelected;

class CardSideZone : public Component {
 public:
  CardSelected* card = nullptr;
  float offset = 0;  // where the card leans to

  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
};

class CardDrag : public Component {
 public:
  CardSelected* card = nullptr;

  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent&) override;
};

}  // namespace fl
