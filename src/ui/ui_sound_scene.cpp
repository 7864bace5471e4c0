/*
 * Builds the interface sound object: one audio source on itself, more on child objects, and the
 * component that is handed the clips and that pool.
 */
#include "ui/ui_sound_scene.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "ui/audio_ui_source.h"

namespace fl {
namespace {

// Enough for a burst of alerts, swipes and coins at once.
constexpr int kPoolSources = 6;

AudioSource& QuietSource(SceneObject& o) {
  return o.AddComponent<AudioSource>([](AudioSource& s) { s.SetPlayOnAwake(false); });
}

}  // namespace

SceneObject& BuildUiSoundPlayer(World& world) {
  SceneObject& player = world.CreateObject("UISound");
  QuietSource(player);
  std::vector<AudioSource*> pool;
  for (int i = 0; i < kPoolSources; ++i) {
    // Names run from PoolSource0 to PoolSource5, and the pool keeps that order.
    pool.push_back(&QuietSource(player.AddChild("PoolSource" + std::to_string(i))));
  }
  // The callback captures the local pool by reference, so it has to run before this function
  // returns.
  player.AddComponent<AudioUISource>([&](AudioUISource& a) {
    a.ButtonClickClip = AudioClip::FindByName("ButtonClick");
    a.MouseClickClip = AudioClip::FindByName("MouseClick");
    a.aSurces = pool;
  });
  return player;
}

}  // namespace fl
