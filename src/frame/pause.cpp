/*
 * Runs the pause screen by switching objects on and off and starting tweens that ignore the time
 * scale. Pausing swaps the screens at once and then fades the shade in, while resuming fades the
 * shade out first and swaps the screens when that fade completes. The settings panel and the pause
 * buttons slide together in opposite roles. The ids of running tweens are kept, so that a new fade
 * or slide cancels the one before it.
 */
#include "frame/pause.h"

#include "frame/web_link.h"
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

// References left unset are skipped, so a scene without one of these objects still pauses.
void SetActive(SceneObject* o, bool active) {
  if (o) o->SetActive(active);
}

}  // namespace

void Pause::Paused() {
  PlayUiSound(SwipeClip, kOpenPitch, kSwipeVolume);
  SetActive(UserInterface, false);
  SetActive(PauseScreen, true);
  FadeBackground(backgroundDisableColor, backgroundEnableColor);
}

// The swap back waits for the fade: a delay of 0.1 s and a fade of 0.1 s put UnPaused about 0.2 s
// after this call.
void Pause::UnPause() {
  FadeBackground(backgroundEnableColor, backgroundDisableColor).SetDelay(kFadeSeconds).SetOnComplete([this] {
    UnPaused();
  });
  PlayUiSound(SwipeClip, kClosePitch, kSwipeVolume);
}

void Pause::UnPaused() {
  SetActive(PauseScreen, false);
  SetActive(UserInterface, true);
}

void Pause::SettingsOpen() {
  Slide(kPanelAway, 0);
  PlayUiSound(SwipeClip, kOpenPitch, kSwipeVolume);
}

void Pause::SettingsClose() {
  Slide(0, -kPanelAway);
  PlayUiSound(SwipeClip, kClosePitch, kSwipeVolume);
}

void Pause::Quit() { world().Quit(); }

void Pause::LoadToLevel() { SetActive(LoadingScreen, true); }

void Pause::OpenWebSite(std::string _link) { OpenWebLink(_link); }

// One fade at a time: a pause right after a resume must not be undone by that resume's fade
// finishing late and hiding the pause screen.
Tween& Pause::FadeBackground(const Color& from, const Color& to) {
  world().tweens().Cancel(fade_);
  Image* background = backgroundImage;
  Tween& fade = world()
                    .tweens()
                    .Value(&object(), from, to, kFadeSeconds,
                           [background](const Color& c) {
                             // The image pointer is copied when the fade starts, so a change to
                             // backgroundImage takes effect from the next fade.
                             if (background) background->color = c;
                           })
                    .SetIgnoreTimeScale();
  fade_ = fade.id();
  // Returned by reference so that UnPause can still add its delay and completion step to the
  // running tween.
  return fade;
}

void Pause::Slide(float pauseButtonsY, float settingsButtonsY) {
  slideButtons_ = SlideTo(PauseButtons, pauseButtonsY, slideButtons_);
  slideSettings_ = SlideTo(SettingsButtons, settingsButtonsY, slideSettings_);
}

// A new slide takes over from one still under way.
uint64_t Pause::SlideTo(SceneObject* panel, float y, uint64_t running) {
  world().tweens().Cancel(running);
  // The check comes after the cancel, so a slide under way stops even when the panel is gone, and
  // 0 is kept as its id.
  if (!panel) return 0;
  return world().tweens().MoveY(*panel, y, kSlideSeconds).SetIgnoreTimeScale().id();
}

}  // namespace fl

using fl::Pause;

// The names are written out apart from the members, so renaming a member does not change the name
// it is registered under.
FL_REGISTER(Pause) {
  c.Field("UserInterface", &Pause::UserInterface);
  c.Field("PauseScreen", &Pause::PauseScreen);
  c.Field("backgroundImage", &Pause::backgroundImage);
  c.Field("backgroundDisableColor", &Pause::backgroundDisableColor);
  c.Field("backgroundEnableColor", &Pause::backgroundEnableColor);
  c.Field("PauseButtons", &Pause::PauseButtons);
  c.Field("SettingsButtons", &Pause::SettingsButtons);
  c.Field("SwipeClip", &Pause::SwipeClip);
  c.Field("LoadingScreen", &Pause::LoadingScreen);
  c.Op("Paused", &Pause::Paused);
  c.Op("UnPause", &Pause::UnPause);
  c.Op("UnPaused", &Pause::UnPaused);
  c.Op("SettingsOpen", &Pause::SettingsOpen);
  c.Op("SettingsClose", &Pause::SettingsClose);
  c.Op("Quit", &Pause::Quit);
  c.Op("LoadToLevel", &Pause::LoadToLevel);
  c.Op("OpenWebSite", &Pause::OpenWebSite);
}
