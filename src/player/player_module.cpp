// Every component class of the player control module, in one list for the reflection registry.
#include "player/player_module.h"
#include "platform/core/reflection.h"
#include "player/action_process.h"
#include "player/animator.h"
#include "player/controller.h"
#include "player/desktop_controls.h"
#include "player/disable_by_message.h"
#include "player/door_handle.h"
#include "player/doors.h"
#include "player/guitar.h"
#include "player/head_bob.h"
#include "player/input_manager.h"
#include "player/light_switchers.h"
#include "player/on_screen_controls_hider.h"
#include "player/placement_object.h"
#include "player/play_sound_by_action.h"
#include "player/player_bounds.h"
#include "player/roller_collider_toggle.h"
#include "player/roller_color.h"
#include "player/selector.h"
#include "player/selector_tool_swing.h"
#include "player/touch_use.h"

namespace fl {

void RegisterPlayerClasses() {
  FL_CLASS(ActionProcess);
  FL_CLASS(Animator);
  FL_CLASS(Controller);
  FL_CLASS(TouchUse);
  FL_CLASS(DesktopControls);
  FL_CLASS(DisableByMessage);
  FL_CLASS(DoorHandle);
  FL_CLASS(Doors);
  FL_CLASS(Guitar);
  FL_CLASS(HeadBob);
  FL_CLASS(InputManager);
  FL_CLASS(LightSwitchers);
  FL_CLASS(OnScreenControlsHider);
  FL_CLASS(PlacementObject);
  FL_CLASS(PlaySoundByAction);
  FL_CLASS(PlayerBounds);
  FL_CLASS(RollerColliderToggle);
  FL_CLASS(RollerColor);
  FL_CLASS(USelector);
  FL_CLASS(ToolSwing);
}

}  // namespace fl
