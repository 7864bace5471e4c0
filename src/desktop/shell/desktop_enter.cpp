#include "desktop/shell/desktop_enter.h"

#include "desktop/shell/desktop_system.h"
#include "kit/services/player_body.h"
#include "kit/show.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/render/camera.h"

namespace fl {

void DesktopEnter::Action() { Enter(); }

void DesktopEnter::Enter() {
  if (DesktopScreen) {
    // A desktop still shrinking away from the last visit opens again rather than vanish later.
    DesktopSystem* system = DesktopScreen->GetComponent<DesktopSystem>();
    if (DesktopScreen->activeSelf() && system) {
      system->Open();
    } else {
      DesktopScreen->SetActive(true);
    }
  }
  if (controller) controller->SetEnabled(false);
  DrawRoom(true);
  Hide(PlayerCamera);
  Show(DesktopCamera);
}

void DesktopEnter::Exit() {
  if (controller) controller->SetEnabled(true);
  Hide(DesktopCamera);
  Show(PlayerCamera);
}

// The seat's camera looks at the monitor only while the desktop grows or shrinks over it.
void DesktopEnter::DrawRoom(bool drawn) {
  Camera* camera = DesktopCamera ? DesktopCamera->GetComponent<Camera>() : nullptr;
  if (camera) camera->SetEnabled(drawn);
}

bool DesktopEnter::Seated() const { return DesktopCamera && DesktopCamera->activeSelf(); }

}  // namespace fl

using fl::DesktopEnter;

FL_REGISTER(DesktopEnter) {
  FL_FIELD(controller);
  FL_FIELD(DesktopScreen);
  FL_FIELD(PlayerCamera);
  FL_FIELD(DesktopCamera);
  FL_OP(Action);
  FL_OP(Enter);
  FL_OP(Exit);
  FL_OP(DrawRoom);
  FL_READ_ONLY(Seated);
}
