/*
 * Each use of the switch swaps which of two groups of lights is shown and plays the switch sound.
 */
#include "player/light_switchers.h"

#include "platform/core/object.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/reflection.h"
#include "ui/audio_ui_source.h"

namespace fl {
namespace {

constexpr float kSwitchPitch = 1.25f;
constexpr float kSwitchVolume = 1;

void ShowLights(SceneObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void LightSwitchers::Action() {
  // Flipped first, so the calls below show the new state: from false, ActiveLightObjects comes on
  // and UnactiveLightObjects goes off. A group left null is skipped.
  active = !active;
  ShowLights(ActiveLightObjects, active);
  ShowLights(UnactiveLightObjects, !active);
  PlayUiSound(switcherClip, kSwitchPitch, kSwitchVolume);
}

}  // namespace fl

using fl::LightSwitchers;

FL_REGISTER(LightSwitchers) {
  c.Field("active", &LightSwitchers::active);
  c.Field("ActiveLightObjects", &LightSwitchers::ActiveLightObjects);
  c.Field("UnactiveLightObjects", &LightSwitchers::UnactiveLightObjects);
  c.Field("switcherClip", &LightSwitchers::switcherClip);
  c.Op("Action", &LightSwitchers::Action);
}
