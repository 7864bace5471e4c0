/*
 * Turns pointer events on the dirt into calls on the linked Washing; press and release only set a
 * flag, which Update reads to rub once a frame.
 */
#include "life/chores/sponge_rub.h"

#include "life/chores/washing.h"
#include "platform/core/reflection.h"

namespace fl {

void SpongeRub::OnPointerDown(const PointerEvent&) {
  rubbing_ = true;
  if (!washing) return;
  washing->SpongeDown();
  washing->WashSound();
}

void SpongeRub::OnPointerUp(const PointerEvent&) {
  rubbing_ = false;
  if (washing) washing->SpongeUp();
}

void SpongeRub::Update() {
  if (rubbing_ && washing) washing->Wash();
}

// The screen closing under the sponge ends the rub.
void SpongeRub::OnDisable() { rubbing_ = false; }

}  // namespace fl

using fl::SpongeRub;

FL_REGISTER(SpongeRub) {
  FL_FIELD(washing);
  FL_READ_ONLY(rubbing);
}
