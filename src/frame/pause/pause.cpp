/*
 * Carries out the pause menu's operations: the screens are swapped with Show and Hide, while the
 * shade and the two panels move through tweens on unscaled time. Resuming is the one two-step
 * path, since UnPaused runs only when the fade out has completed. Each tween's id is stored, and
 * the next fade or slide passes it to Cancel before starting its own.
 */
#include "frame/pause/pause.h"

#include "frame/web_link.h"
#include "kit/show.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/reflection.h"
#include "platform/ui/image.h"
#include "ui/audio_ui_source.h"

namespace fl {
namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kPanelAway = 1600;  // canvas units above (buttons) or below (settings)
constexpr float kOpenPitch = 2.5f;
constexpr float kClosePitch = 1.5f;
constexpr float kSwipeVolume = 0.85f;

}  // namespace

// The game's display goes and the pause screen comes at once, so its buttons are there while the
// shade is still fading in.
void Pause::Paused() {
  PlayUiSound(SwipeClip, kOpenPitch, kSwipeVolume);
  Hide(UserInterface);
  Show(PauseScreen);
  FadeBackground(backgroundDisableColor, backgroundEnableColor);
}

void Pause::UnPause() {
  FadeBackground(backgroundEnableColor, backgroundDisableColor).SetDelay(kFadeSeconds).SetOnComplete([this] {
    UnPaused();
  });
  PlayUiSound(SwipeClip, kClosePitch, kSwipeVolume);
}

// Turns true once LoadToLevel has shown the loading screen, and stays false where none was
// assigned.
bool Pause::Loading() const { return LoadingScreen && LoadingScreen->activeInHierarchy(); }

void Pause::UnPaused() {
  Hide(PauseScreen);
  Show(UserInterface);
}

// The pause buttons go up to 1600 while the settings come to 0; SettingsClose sends the buttons to
// 0 and the settings to -1600.
void Pause::SettingsOpen() {
  Slide(kPanelAway, 0);
  PlayUiSound(SwipeClip, kOpenPitch, kSwipeVolume);
}

void Pause::SettingsClose() {
  Slide(0, -kPanelAway);
  PlayUiSound(SwipeClip, kClosePitch, kSwipeVolume);
}

void Pause::Quit() { world().Quit(); }

// Showing the screen is all that is needed, as the LevelLoader it carries does the loading.
void Pause::LoadToLevel() { Show(LoadingScreen); }

// The result is stored for the website button, which reads it through webSiteOpened straight after
// this call to word its note.
void Pause::OpenWebSite(std::string _link) { webSiteOpened_ = OpenWebLink(_link); }

// One fade at a time: a pause right after a resume must not be undone by that resume's fade
// finishing late and hiding the pause screen.
Tween& Pause::FadeBackground(const Color& from, const Color& to) {
  world().tweens().Cancel(fade_);
  Image* background = backgroundImage;
  Tween& fade = world()
                    .tweens()
                    .Value(&object(), from, to, kFadeSeconds,
                           [background](const Color& c) {
                             if (background) background->color = c;
                           })
                    .SetIgnoreTimeScale();
  // Must follow every new fade, or the next call would cancel an old id and leave this fade
  // running.
  fade_ = fade.id();
  return fade;
}

void Pause::Slide(float pauseButtonsY, float settingsButtonsY) {
  slideButtons_ = SlideTo(PauseButtons, pauseButtonsY, slideButtons_);
  slideSettings_ = SlideTo(SettingsButtons, settingsButtonsY, slideSettings_);
}

// A new slide takes over from one still under way.
uint64_t Pause::SlideTo(SceneObject* panel, float y, uint64_t running) {
  world().tweens().Cancel(running);
  if (!panel) return 0;
  return world().tweens().MoveY(*panel, y, kSlideSeconds).SetIgnoreTimeScale().id();
}

}  // namespace fl

using fl::Pause;

FL_REGISTER(Pause) {
  FL_FIELD(UserInterface);
  FL_FIELD(PauseScreen);
  FL_FIELD(backgroundImage);
  FL_FIELD(backgroundDisableColor);
  FL_FIELD(backgroundEnableColor);
  FL_FIELD(PauseButtons);
  FL_FIELD(SettingsButtons);
  FL_FIELD(SwipeClip);
  FL_FIELD(LoadingScreen);
  // The buttons of the pause scene look these operations up by name, such as "SettingsOpen" and
  // "LoadToLevel", so a rename here has to be made there too.
  FL_OP(Paused);
  FL_OP(UnPause);
  FL_OP(UnPaused);
  FL_OP(SettingsOpen);
  FL_OP(SettingsClose);
  FL_OP(Quit);
  FL_OP(LoadToLevel);
  FL_OP(OpenWebSite);
}
