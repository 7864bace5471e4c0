/*
 * Opens the desktop by growing its object to full scale and closes it by shrinking the object to
 * nothing. Activation leads to Open, while Disable starts the shrinking and leaves the actual
 * deactivation to CompleteDisable once the tween ends. Growing and shrinking share the handle in
 * tween_, and the touch controls stay hidden from the start of one to the end of the other.
 */
#include "desktop/shell/desktop_system.h"

#include "desktop/shell/desktop_enter.h"
#include "kit/services/player_input.h"
#include "kit/show.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"

namespace fl {
namespace {

SceneObject* JoySticks() {
  const PlayerInput* input = PlayerInput::Instance();
  return input ? input->TouchControls() : nullptr;
}

}  // namespace

void DesktopSystem::OnEnable() { Open(); }

void DesktopSystem::Open() {
  // Once the desktop fills the screen the room behind it is not drawn.
  Replace(world()
              .tweens()
              .Scale(object(), {1, 1, 1}, kOpenSeconds)
              .SetEase(inType)
              .SetOnComplete([this] {
                // Tested when the tween ends, not when it starts.
                if (enter) enter->DrawRoom(false);
              })
              .id());
  Hide(JoySticks());
}

void DesktopSystem::Disable() {
  if (enter) {
    // The room must be drawn again before the shrinking screen uncovers it.
    enter->DrawRoom(true);
    enter->Exit();
  }
  Replace(world()
              .tweens()
              .Scale(object(), {0, 0, 0}, kOpenSeconds)
              .SetEase(outType)
              .SetOnComplete([this] { CompleteDisable(); })
              .id());
  for (SceneObject* app : DesktopApplications) Hide(app);
}

// Deactivating the object any earlier would cut the shrink short.
void DesktopSystem::CompleteDisable() {
  object().SetActive(false);
  Show(JoySticks());
}

void DesktopSystem::Replace(uint64_t tween) { world().tweens().Replace(tween_, tween); }

}  // namespace fl

using fl::DesktopSystem;

FL_REGISTER(DesktopSystem) {
  FL_FIELD(inType);
  FL_FIELD(outType);
  FL_FIELD(enter);
  FL_FIELD(DesktopApplications);
  FL_OP(Disable);
  FL_OP(CompleteDisable);
}
