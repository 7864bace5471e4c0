/*
 * Keeps a light's on and off objects opposite to each other: Action flips `active`, shows one,
 * hides the other and plays the switch sound.
 */
#include "player/things/light_switchers.h"

#include "kit/show.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "ui/audio_ui_source.h"

namespace fl {
namespace {

constexpr float kSwitchPitch = 1.25f;
constexpr float kSwitchVolume = 1;

}  // namespace

void LightSwitchers::Action() {
  // Only Action applies `active`, so the objects must start out matching its initial value.
  active = !active;
  SetShown(ActiveLightObjects, active);
  SetShown(UnactiveLightObjects, !active);
  PlayUiSound(switcherClip, kSwitchPitch, kSwitchVolume);
}

}  // namespace fl

using fl::LightSwitchers;

FL_REGISTER(LightSwitchers) {
  FL_FIELD(active);
  FL_FIELD(ActiveLightObjects);
  FL_FIELD(UnactiveLightObjects);
  FL_FIELD(switcherClip);
  FL_OP(Action);
}
