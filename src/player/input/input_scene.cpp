// The input router of the game scene, joined to the screens the other parts made.
#include "kit/scene_parts.h"
#include "kit/services/pause_menu.h"
#include "player/controller.h"
#include "player/input/input_manager.h"
#include "player/player_module.h"

namespace fl {
namespace {

void BuildInput(SceneParts& parts) {
  SceneObject& o = parts.world().CreateObject("InputManager");
  o.AddComponent<InputManager>();
  parts.Put(key::kInputManager, o);
}

// The routing joins every screen that escape closes or that holds the player.
void WireInput(SceneParts& parts) {
  InputManager* input = parts.GetComponent<InputManager>(key::kInputManager);
  input->JoySticks = parts.Get(key::kJoySticks);
  input->pause = parts.GetComponent<PauseMenu>(key::kPause);
  input->controller = parts.GetComponent<Controller>(key::kController);
  for (const ModalScreen& screen : ModalScreens()) input->SetScreen(screen.name, parts.Get(screen.key));
}

}  // namespace

const ScenePart kInputPart{"input", BuildInput, WireInput};
}  // namespace fl
