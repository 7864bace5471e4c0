#pragma once
// The pause screen: it dims the game, swaps the heads-up display for its own buttons and slides
// the settings panel in and out. Its animations run on real time, so they move while the game
// stands still.
#include <cstdint>
#include <string>

#include "kit/services/pause_menu.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace fl {

class AudioClip;
class Image;
class Tween;

class Pause : public PauseMenu {
 public:
  SceneObject* UserInterface = nullptr;
  SceneObject* PauseScreen = nullptr;
  Image* backgroundImage = nullptr;
  Color backgroundDisableColor{0, 0, 0, 0};
  Color backgroundEnableColor{0, 0, 0, 1};
  SceneObject* PauseButtons = nullptr;
  SceneObject* SettingsButtons = nullptr;
  AudioClip* SwipeClip = nullptr;
  SceneObject* LoadingScreen = nullptr;

  void Paused() override;
  void UnPause() override;
  bool Loading() const override;
  void UnPaused();
  void SettingsOpen();
  void SettingsClose();
  void Quit();
  void LoadToLevel();
  void OpenWebSite(std::string _link);
  // Whether the browser took the last link, so the screen can say how it went.
  bool webSiteOpened() const { return webSiteOpened_; }

 private:
  Tween& FadeBackground(const Color& from, const Color& to);
  void Slide(float pauseButtonsY, float settingsButtonsY);
  uint64_t SlideTo(SceneObject* panel, float y, uint64_t running);

  uint64_t fade_ = 0;
  uint64_t slideButtons_ = 0;
  uint64_t slideSettings_ = 0;
  bool webSiteOpened_ = false;
};

}  // namespace fl
