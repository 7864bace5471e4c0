/*
 * Ties the controls to the enable and disable callbacks, so deactivating the screen is enough to
 * bring them back.
 */
#include "player/on_screen_controls_hider.h"

#include "platform/core/reflection.h"
#include "player/selector_pop.h"

namespace fl {

void OnScreenControlsHider::OnEnable() { ShowOnScreenControls(false); }

void OnScreenControlsHider::OnDisable() { ShowOnScreenControls(true); }

}  // namespace fl

using fl::OnScreenControlsHider;

FL_REGISTER(OnScreenControlsHider) {}
