// Every component class of the player control module, in one list for the reflection registry.
#include "player/player_module.h"
#include "kit/messages.h"
#include "kit/services/modal_screens.h"
#include "platform/core/reflection.h"
#include "player/animator.h"
#include "player/controller.h"
#include "player/head_bob.h"
#include "player/input/desktop_controls.h"
#include "player/input/input_manager.h"
#include "player/input/touch_use.h"
#include "player/player_bounds.h"
#include "player/selector/roller_color.h"
#include "player/selector/selector.h"
#include "player/selector/selector_tool_swing.h"
#include "player/things/disable_by_message.h"
#include "player/things/door_handle.h"
#include "player/things/doors.h"
#include "player/things/guitar.h"
#include "player/things/light_switchers.h"
#include "player/things/placement_object.h"
#include "player/things/play_sound_by_action.h"

namespace fl {

// Each class named here also has an FL_REGISTER block beside its own code, as TouchUse and
// LightSwitchers do; a new component class of the module needs a line in this list as well.
void RegisterPlayerClasses() {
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
  FL_CLASS(PlacementObject);
  FL_CLASS(PlaySoundByAction);
  FL_CLASS(PlayerBounds);
  FL_CLASS(RollerColor);
  FL_CLASS(USelector);
  FL_CLASS(ToolSwing);
}

namespace {

// The tool wheel and the colour picker hold the player until they are put away.
void RegisterPlayerScreens() {
  // WireInput in input/input_scene.cpp walks the registered screens, looks each object up by its
  // key and stores it under its name, so neither screen needs wiring of its own. Precedence 50
  // against 60 gives the two distinct places in the order.
  RegisterModalScreen({.name = kToolWheel,
                       .key = key::kUserSelector,
                       .escape = msg::kDisable,
                       .precedence = 50,
                       .mode = InputMode::Selector});
  RegisterModalScreen({.name = "ColorSelector",
                       .key = key::kColorSelector,
                       .escape = msg::kDisable,
                       .precedence = 60,
                       .mode = InputMode::Selector});
}

}  // namespace

// The screens have to be registered before WireInput loops over them. WirePlayerPart looks up the
// input manager that BuildInput puts, though kInputPart is listed last, so it finds it only if
// that part is built before the player part is wired.
Module PlayerModule() {
  return {"player",
          RegisterPlayerClasses,
          {kPlayerPart, kSelectorPart, kInputPart},
          AddPlayerDriverCommands,
          RegisterPlayerScreens};
}

}  // namespace fl
