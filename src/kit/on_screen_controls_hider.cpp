/*
 * Ties the on-screen controls to the component's enabled state, off in OnEnable and back on in
 * OnDisable, keeping no state of its own.
 */
#include "kit/on_screen_controls_hider.h"

#include "kit/services/player_input.h"
#include "platform/core/reflection.h"

namespace fl {

void OnScreenControlsHider::OnEnable() { ShowOnScreenControls(false); }

void OnScreenControlsHider::OnDisable() { ShowOnScreenControls(true); }

}  // namespace fl

using fl::OnScreenControlsHider;

FL_REGISTER(OnScreenControlsHider) {}
