// What the player meets in the flat: the flat builds and shapes each thing, and these put on it
// what the player uses it by, with the thing's own sound; and the walls the player stays within.
#include "platform/audio/audio_clip.h"
#include "player/player_bounds.h"
#include "player/player_module.h"
#include "player/things/door_handle.h"
#include "player/things/doors.h"
#include "player/things/guitar.h"
#include "player/things/light_switchers.h"
#include "player/things/play_sound_by_action.h"

namespace fl {

void FitDoor(SceneObject& leaf, SceneObject& handle, SceneObject& open, SceneObject& closed, float speed) {
  DoorHandle& animation = leaf.AddComponent<DoorHandle>([&](DoorHandle& d) { d.handle = &handle; });
  leaf.AddComponent<Doors>([&](Doors& d) {
    d.speed = speed;
    d.Open = &open;
    d.Close = &closed;
    d.animator = &animation;
    d.handleClip = AudioClip::FindByName("DoorHandle");
  });
}

void FitLightSwitch(SceneObject& plate, SceneObject& on, SceneObject& off) {
  plate.AddComponent<LightSwitchers>([&](LightSwitchers& s) {
    s.active = false;
    s.ActiveLightObjects = &on;
    s.UnactiveLightObjects = &off;
    s.switcherClip = AudioClip::FindByName("LightSwitch");
  });
}

void FitSoundOnUse(SceneObject& thing, AudioSource& source, std::string_view clip) {
  thing.AddComponent<PlaySoundByAction>([&](PlaySoundByAction& p) {
    p.aSource = &source;
    p.aClip = AudioClip::FindByName(clip);
  });
}

void FitGuitar(SceneObject& guitar, AudioSource& source) {
  guitar.AddComponent<Guitar>([&](Guitar& g) {
    g.GuitarClip = AudioClip::FindByName("GuitarTune");
    g.aSource = &source;
  });
}

void KeepPlayerInside(SceneObject& player, const Vec3& insideMin, const Vec3& insideMax) {
  player.AddComponent<PlayerBounds>([&](PlayerBounds& b) {
    b.insideMin = insideMin;
    b.insideMax = insideMax;
    b.startPosition = player.position();
    b.startRotation = player.rotation();
  });
}

}  // namespace fl
