/*
 * Passes pointer events on to a CardSelected, which decides whether they count; nothing is
 * remembered here, and without a card the events are dropped.
 */
#include "careers/streaming/card_pointer.h"

#include "careers/streaming/card_selected.h"
#include "platform/core/reflection.h"

namespace fl {

void CardSideZone::OnPointerEnter(const PointerEvent&) {
  if (card) card->PointerEnter(offset);
}

void CardSideZone::OnPointerExit(const PointerEvent&) {
  if (card) card->PointerExit();
}

void CardDrag::OnDrag(const PointerEvent& e) {
  // Only the sideways step is passed; DragBy adds the steps up.
  if (card) card->DragBy(e.delta.x);
}

void CardDrag::OnEndDrag(const PointerEvent&) {
  if (card) card->DragEnd();
}

}  // namespace fl

using fl::CardDrag;
using fl::CardSideZone;

FL_REGISTER(CardSideZone) {
  FL_FIELD(card);
  FL_FIELD(offset);
}

FL_REGISTER(CardDrag) { FL_FIELD(card); }
