/*
 * Once per Update a ray from the controller finds the thing being aimed at, and that one result
 * decides whether the use button shows, which verb it carries and whether a tap on the looking
 * field counts. The button and a tap on the thing meet in Use, which calls the controller's
 * Action, so what using does is decided there. The verb is just a label and has no say in it.
 */
#include "player/input/touch_use.h"

#include "content/use_strings.h"
#include "kit/action_process.h"
#include "kit/label_text.h"
#include "kit/show.h"
#include "platform/core/reflection.h"
#include "platform/input/fixed_touch_field.h"
#include "platform/input/input_devices.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_layout.h"
#include "player/controller.h"
#include "player/input/desktop_controls.h"
#include "player/input/input_manager.h"
#include "player/things/doors.h"

namespace fl {
namespace {

bool Carries(const SceneObject& object, const char* className) { return object.GetComponentByClass(className); }

// Matches by identity: the thing's ActionProcess must activate this very screen. A null screen
// matches nothing, so two unset pointers do not count as equal.
bool Opens(const SceneObject& object, const SceneObject* screen) {
  const ActionProcess* process = object.GetComponent<ActionProcess>();
  return process && screen && process->ActivateObject == screen;
}

}  // namespace

SceneObject* TouchUse::Aimed() const {
  if (!controller || !controller->isActiveAndEnabled() || !DesktopControls::FreePlay()) return nullptr;
  if (!controller->CrosshairAction || !controller->CrosshairAction->activeSelf()) return nullptr;
  RaycastHit hit;
  return controller->CastActionRay(hit) ? hit.object : nullptr;
}

// The first match wins, so a tool in hand outranks the thing itself: with the broom out, even an
// open door reads UseSweep, not UseClose.
const LocalText& TouchUse::VerbFor(const SceneObject& object) const {
  if (controller && controller->Broom && controller->Broom->activeInHierarchy()) return text::UseSweep;
  if (controller && controller->Roller && controller->Roller->activeInHierarchy()) return text::UsePaint;
  if (const Doors* door = object.GetComponent<Doors>()) return door->isOpened ? text::UseClose : text::UseOpen;
  if (Carries(object, "DesktopEnter")) return text::UseSit;
  if (Carries(object, "LightSwitchers")) return text::UseSwitch;
  if (Carries(object, "Guitar")) return text::UsePlay;
  if (Carries(object, "ClockAlarm")) return text::UseAlarm;
  if (inputs) {
    if (Opens(object, inputs->Screen("FridgeScreen"))) return text::UseOpen;
    if (Opens(object, inputs->Screen("SleepScreen"))) return text::UseSleep;
    if (Opens(object, inputs->Screen("WashingScreen"))) return text::UseWash;
    if (Opens(object, inputs->Screen("ToiletScreen"))) return text::UseToilet;
  }
  return text::UseAny;
}

void TouchUse::Update() {
  SceneObject* aimed = Aimed();
  const bool touching = InputDevices::Get().lastUsed() == InputDeviceKind::Touchscreen;
  SetShown(UseButton, aimed && touching);
  if (aimed && touching) WriteLabelIn(UseText, VerbFor(*aimed));
  const std::optional<Vec2> tap = TouchField ? TouchField->TakeTap() : std::nullopt;
  if (aimed && tap && TapHits(*aimed, *tap)) Use();
}

// The tap lands on the thing the crosshair lights: a ray from the eyes through the tapped point
// meets it within reach.
bool TouchUse::TapHits(const SceneObject& aimed, const Vec2& canvasPoint) const {
  // Update calls this with a thing from Aimed, which returns one only with a controller, so
  // controller is not tested again.
  const Camera* eyes = controller->_camera;
  const Vec2 canvas = CurrentUiFrame(world()).scale.size;
  if (!eyes || canvas.x <= 0 || canvas.y <= 0) return false;
  // Dividing by the canvas size gives a fraction of the view: a tap at (960, 270) on a 1920 by
  // 1080 canvas becomes (0.5, 0.25).
  const Ray ray = eyes->ViewportPointToRay(canvasPoint / canvas);
  RaycastHit hit;
  const bool met = Physics::Raycast(world(), ray.origin, ray.direction, controller->RaycastLenght,
                                    controller->ActionLayerMask, hit, true);
  // The ray may meet a child or a parent of the lit object; either way round counts as the same
  // thing.
  return met && (hit.object == &aimed || hit.object->IsDescendantOf(&aimed) || aimed.IsDescendantOf(hit.object));
}

void TouchUse::Use() {
  if (controller) controller->Action();
}

}  // namespace fl

using fl::TouchUse;

FL_REGISTER(TouchUse) {
  FL_FIELD(UseButton);
  FL_FIELD(UseText);
  FL_FIELD(controller);
  FL_FIELD(inputs);
  FL_FIELD(TouchField);
  FL_OP(Use);
}
