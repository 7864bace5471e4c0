/*
 * Carries the game from start to exit and fixes the order in which engine, preference store and
 * scene come and go. Start sets up the engine once, then opens the store and loads the launch
 * scene; Leave shuts the world down and closes the store. Restart runs Leave and then the store
 * and scene steps again on the same world and engine, with left_ telling whether the game is
 * currently left.
 */
#include "platform/app/application.h"

#include "platform/app/data_dir.h"
#include "platform/app/engine_setup.h"
#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"
#include "platform/render/display.h"

namespace fl {

Application::Application(AppOptions options, GameHooks game)
    : options_(std::move(options)), game_(std::move(game)), world_(std::make_unique<World>()) {
  dataDir_ = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
  if (options_.seed) {
    world_->random().Seed(*options_.seed);
  } else {
    world_->random().Seed(static_cast<uint64_t>(WallClock::RealLocalNow()));
  }
  if (options_.SimulatedTime()) {
    world_->wallClock().Simulate(options_.wallclock ? *options_.wallclock : WallClock::RealLocalNow());
  }
  // Looks the store up anew each frame, so it keeps working after Restart has opened another one.
  world_->AddSystem(Phase::Commit, "prefs", [](World&) { Prefs().EndFrame(); });
}

Application::~Application() {
  Leave();
  // The world goes while the engine and display still stand.
  world_.reset();
  if (engineReady_) ShutDownEngine();
  display_.reset();
  SetPrefs(nullptr);
}

// A folder that cannot hold the store is the store's to tell of, in the log and on the title; the
// game then runs from memory with whatever progress can still be read.
void Application::OpenStore() {
  SetApplicationDataPath(dataDir_);
  SetPrefs(OpenPrefs(dataDir_ / "prefs.sqlite"));
}

void Application::EnterLaunchScene() {
  // The world outlives a restart, so a game left while paused at 0 would otherwise come back
  // frozen.
  world_->time().timeScale = 1;
  if (game_.launchScene.empty() || !world_->LoadSceneNow(game_.launchScene)) {
    Log("flatlife: there is no launch scene");
  }
}

std::string Application::Start() {
  if (!engineReady_) {
    // A failed setup returns before the store is opened and leaves engineReady_ false, so another
    // Start tries again.
    if (std::string problem = SetUpEngine(*this, display_); !problem.empty()) return problem;
    engineReady_ = true;
  }
  OpenStore();
  EnterLaunchScene();
  left_ = false;
  return {};
}

void Application::Frame(double realDelta) {
  world_->Frame(realDelta);
  if (display_) display_->Present();
}

void Application::Leave() {
  if (left_) return;
  left_ = true;
  // Comes before the store closes, since components still write to it as they are deactivated.
  world_->Shutdown();
  SetPrefs(nullptr);  // the store commits as it closes
}

void Application::SetFocused(bool focused) {
  if (left_) return;
  world_->ApplicationPause(!focused);
  if (focused) return;
  // Commits here because no further frame may come to do it.
  Prefs().EndFrame();
  Prefs().Flush();
}

void Application::Restart() {
  Leave();
  // Without this quitRequested() could stay true and the restarted game would be left again at
  // once.
  world_->CancelQuit();
  ResetEngineForRestart();
  OpenStore();
  left_ = false;
  EnterLaunchScene();
}

}  // namespace fl
