// The input router of the game scene, joined to the screens the other parts made.
#include "kit/scene_order.h"
#include "kit/scene_parts.h"
#include "frame/pause.h"
#include "player/controller.h"
#include "player/input_manager.h"

namespace fl {
namespace {

void BuildInput(SceneParts& parts) {
  SceneObject& o = parts.world().CreateObject("InputManager");
  o.AddComponent<InputManager>();
  parts.Put("InputManager", o);
}

// Screens that no part has made yet stay unset, and the routing treats them as closed.
void WireInput(SceneParts& parts) {
  InputManager* input = parts.GetComponent<InputManager>("InputManager");
  input->JoySticks = parts.Get("JoySticks");
  input->pause = parts.GetComponent<Pause>("Pause");
  input->controller = parts.GetComponent<Controller>("Controller");
  input->UserSelector = parts.Get("UserSelector");
  input->ColorSelector = parts.Get("ColorSelector");
  input->_PhoneObject = parts.Get("Phone");
  input->SleepScreen = parts.Get("SleepScreen");
  input->WashingScreen = parts.Get("WashingScreen");
  input->ToiletScreen = parts.Get("ToiletScreen");
  input->FridgeScreen = parts.Get("FridgeScreen");
  input->DesktopScreen = parts.Get("DesktopScreen");
}

const bool kInputSceneRegistered = [] {
  RegisterScenePart("Game", "input", {order::kInput, BuildInput, WireInput});
  return true;
}();

}  // namespace
}  // namespace fl
