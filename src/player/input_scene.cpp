// The input router of the game scene, joined to the screens the other parts made.
#include "frame/pause.h"
#include "kit/scene_parts.h"
#include "player/controller.h"
#include "player/input_manager.h"
#include "player/player_module.h"

namespace fl {
namespace {

void BuildInput(SceneParts& parts) {
  SceneObject& o = parts.world().CreateObject("InputManager");
  o.AddComponent<InputManager>();
  parts.Put(key::kInputManager, o);
}

// The task screens and the desktop join the routing in their own parts; until then the routing
// treats them as closed.
void WireInput(SceneParts& parts) {
  InputManager* input = parts.GetComponent<InputManager>(key::kInputManager);
  input->JoySticks = parts.Get(key::kJoySticks);
  input->pause = parts.GetComponent<Pause>(key::kPause);
  input->controller = parts.GetComponent<Controller>(key::kController);
  input->UserSelector = parts.Get(key::kUserSelector);
  input->ColorSelector = parts.Get(key::kColorSelector);
  input->_PhoneObject = parts.Get(key::kPhone);
}

}  // namespace

const ScenePart kInputPart{"input", BuildInput, WireInput};
}  // namespace fl
