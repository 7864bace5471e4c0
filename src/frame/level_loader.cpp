#include "frame/level_loader.h"

#include "content/assets/assets.h"
#include "platform/core/reflection.h"

namespace fl {
namespace {

constexpr double kLoadDelay = 1;  // real seconds

}  // namespace

void LevelLoader::OnEnable() {
  // The scene's sounds are made (or read back from the cache) while the loading screen waits.
  assets::PrepareSounds();
  StartRoutine(Load());
}

Routine LevelLoader::Load() {
  co_await WaitRealSeconds(kLoadDelay);
  // A load started from the pause screen must not carry the stopped time into the new scene.
  world().time().timeScale = 1;
  const auto load = world().LoadSceneAsync(LevelName);
  // A named awaiter: this compiler mishandles temporaries with owned state in a co_await.
  WaitUntil loaded{[load] { return load->isDone; }};
  co_await loaded;
}

}  // namespace fl

using fl::LevelLoader;

FL_REGISTER(LevelLoader) { FL_FIELD(LevelName); }
