// The launch scene, where every run of the game begins: the frame's title on its stage, with the
// house adverts and the interface's sounds.
#include "ads/ads_module.h"
#include "assembly/scenes.h"
#include "frame/frame_module.h"
#include "platform/core/world.h"
#include "platform/prefs/pref_store.h"
#include "ui/ui_sound_scene.h"

namespace fl {
namespace {

void BuildLaunchScene(World& world) {
  SceneObject& languages = world.CreateObject("LanguageManager");
  ApplyStoredVolume(Prefs());
  BuildAdManager(world);
  BuildUiSoundPlayer(world);
  BuildTitle(world, languages);
}

}  // namespace

void RegisterLaunchScene() { RegisterScene("Launch", BuildLaunchScene); }

}  // namespace fl
