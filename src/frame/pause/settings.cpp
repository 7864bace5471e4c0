/*
 * Holds the values being chosen on the settings panel and carries them to the screen, the audio,
 * the language manager and the player. A Select method changes one field and then rewrites its
 * label through the matching Show method. OnEnable takes the size and full-screen state from the
 * screen each time the panel opens, while Start reads the quality level and the stored
 * preferences. ApplySettings passes on the choices that wait for it, and failures reported by the
 * screen are logged.
 */
#include "frame/pause/settings.h"

#include <algorithm>
#include <string>

#include "content/settings_strings.h"
#include "frame/frame_module.h"
#include "kit/label_text.h"
#include "kit/services/player_body.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/core/saturating.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/label.h"
#include "settings/language_manager.h"
#include "ui/number_format.h"

namespace fl {
namespace {

// A level outside 0 to 2 has no name and gives null, which ShowQuality takes as a sign to leave
// the label alone.
const LocalText* QualityName(int level) {
  switch (level) {
    case 0: return &text::QualityLow;
    case 1: return &text::QualityMedium;
    case 2: return &text::QualityHigh;
    default: return nullptr;
  }
}

}  // namespace

// Sets the stored volume without needing a Settings panel, falling back on the same default as
// Start.
void ApplyStoredVolume(const PrefStore& store) {
  Audio::Instance().SetMasterVolume(keys::ReadFloat(store, keys::Vol, keys::kDefaultVolume));
}

// The panel opens on the screen as it is: full screen may have been left by other means (a
// browser's own escape).
void Settings::OnEnable() {
  ReadScreenSize();
  isFullScreen = screen::FullScreen(world());
  ShowFullScreen();
}

// The size the screen has now is always among the choices, and the one chosen as the panel opens:
// an apply for anything else leaves it as it is.
void Settings::ReadScreenSize() {
  resolutions = screen::Modes();
  const screen::Mode current = screen::Current(world());
  // Widened before multiplying, so that large sizes cannot overflow an int.
  const auto area = [](const screen::Mode& m) { return static_cast<long long>(m.width) * m.height; };
  if (std::find(resolutions.begin(), resolutions.end(), current) == resolutions.end()) {
    // Inserted before the first mode with a larger area, or at the end if there is none. With
    // 1280x720 and 1920x1080 listed, a current 1600x900 (1440000 pixels) goes between them and
    // gets index 1.
    const auto at = std::find_if(resolutions.begin(), resolutions.end(),
                                 [&](const screen::Mode& m) { return area(m) > area(current); });
    resolutions.insert(at, current);
  }
  // The search cannot fail, since the current mode was either found or has just been inserted.
  resolutionIndex = static_cast<int>(std::find(resolutions.begin(), resolutions.end(), current) - resolutions.begin());
  ShowResolution(current);
}

void Settings::Start() {
  qualityIndex = screen::QualityLevel(world());
  ShowQuality();
  const PrefStore& store = Prefs();
  // With no language stored, languageIndex keeps the value it had and the label is not written
  // here.
  if (store.HasKey(keys::Lang)) {
    languageIndex = keys::ReadInt(store, keys::Lang, kEnglish);
    ShowLanguage();
  }
  Volume = keys::ReadFloat(store, keys::Vol, keys::kDefaultVolume);
  ShowVolume();
  Audio::Instance().SetMasterVolume(Volume);
  Sens = keys::ReadFloat(store, keys::Sens, keys::kDefaultSensitivity);
  ShowSens();
  TouchSens = keys::ReadFloat(store, keys::TouchSens, keys::kDefaultTouchSensitivity);
  ShowTouchSens();
}

// Only labels are rewritten; the chosen values stay as they are. The resolution is left out
// because it holds digits and no words.
void Settings::OnLanguageChanged() {
  ShowFullScreen();
  ShowQuality();
  ShowVolume();
  ShowSens();
  ShowTouchSens();
}

void Settings::SelectResolution(int _index) {
  if (resolutions.empty()) return;
  // Stops at both ends without wrapping: a step of -1 at index 0 stays at 0. The saturating add
  // keeps an extreme step from overflowing before the clamp.
  resolutionIndex = std::clamp(SaturatingAdd(resolutionIndex, _index), 0, static_cast<int>(resolutions.size()) - 1);
  ShowResolution(resolutions[static_cast<size_t>(resolutionIndex)]);
}

void Settings::SelectFullScreen() {
  isFullScreen = !isFullScreen;
  ShowFullScreen();
}

void Settings::SelectQuality(int _index) {
  qualityIndex = SaturatingAdd(qualityIndex, _index);
  // Together these two lines hold the level within 0 to 2: a step up from 2 gives 3 and returns to
  // 2, a step down from 0 gives -1 and returns to 0.
  if (qualityIndex > 1) qualityIndex = 2;
  if (qualityIndex < 1) qualityIndex = 0;
  ShowQuality();
}

void Settings::SelectLanguage(int _index) {
  languageIndex = SaturatingAdd(languageIndex, _index);
  // Unlike the quality, the language wraps around: 1 + 1 = 2 becomes 0, and 0 - 1 = -1 becomes 1.
  if (languageIndex < 0) languageIndex = 1;
  if (languageIndex >= 2) languageIndex = 0;
  ShowLanguage();
}

void Settings::SelectVolume(float _vol) {
  // Clamped before it is shown, heard and stored, so all three get the same value; a step of -0.1
  // from 0.05 ends at 0.
  Volume = std::clamp(Volume + _vol, 0.0f, keys::kLargestVolume);
  ShowVolume();
  Audio::Instance().SetMasterVolume(Volume);
  Prefs().SetFloat(keys::Vol, Volume);
}

void Settings::SelectSens(float _vol) {
  Sens = std::clamp(Sens + _vol, 0.0f, keys::kLargestSensitivity);
  ShowSens();
  Prefs().SetFloat(keys::Sens, Sens);
}

void Settings::SelectTouchSens(float _vol) {
  TouchSens = std::clamp(TouchSens + _vol, 0.0f, keys::kLargestTouchSensitivity);
  ShowTouchSens();
  Prefs().SetFloat(keys::TouchSens, TouchSens);
}

// Both instances may be absent, as the panel can be open where there is no player. The
// sensitivities are then not lost, because their Select methods have already stored them.
void Settings::ApplySettings() {
  SetResolution();
  SetFullScreen();
  SetQuality();
  if (LanguageManager* language = LanguageManager::Instance()) language->SetLanguage(languageIndex);
  if (PlayerBody* body = PlayerBody::Instance()) {
    body->SetControllerSens(Sens);
    body->SetTouchSens(TouchSens);
  }
}

void Settings::SetResolution() {
  // Skips the screen call when the chosen size is the current one, or when the index lies outside
  // the list, as it does before the list has been read.
  if (resolutionIndex >= 0 && static_cast<size_t>(resolutionIndex) < resolutions.size() &&
      resolutions[static_cast<size_t>(resolutionIndex)] != screen::Current(world())) {
    const screen::Mode& chosen = resolutions[static_cast<size_t>(resolutionIndex)];
    if (std::string problem = screen::SetResolution(world(), chosen.width, chosen.height); !problem.empty()) {
      Log("Settings: " + problem);
    }
  }
  // Shows the size the screen has after the attempt, so a refused change puts the old size back on
  // the label.
  ShowResolution(screen::Current(world()));
}

void Settings::SetFullScreen() {
  if (std::string problem = screen::SetFullScreen(world(), isFullScreen); !problem.empty()) Log("Settings: " + problem);
}

void Settings::SetQuality() { screen::SetQualityLevel(world(), qualityIndex); }

void Settings::ShowResolution(const screen::Mode& mode) const {
  WriteLabel(resolutionText, std::to_string(mode.width) + "x" + std::to_string(mode.height));
}

void Settings::ShowFullScreen() const {
  WriteLabelIn(fullScreenText, isFullScreen ? text::FullScreenOn : text::FullScreenOff);
}

void Settings::ShowQuality() const {
  if (const LocalText* name = QualityName(qualityIndex)) WriteLabelIn(qualityText, *name);
}

void Settings::ShowLanguage() const {
  if (languageIndex == kEnglish) WriteLabelIn(languageText, text::LanguageEnglish);
  if (languageIndex == kRussian) WriteLabelIn(languageText, text::LanguageRussian);
}

// The volume is kept as a fraction and shown as a percentage: 0.5 reads as 50 %.
void Settings::ShowVolume() const { WriteLabel(volumeText, FormatN0(Volume * 100) + " %"); }

void Settings::ShowSens() const { WriteLabel(sensText, FormatN1(Sens)); }

void Settings::ShowTouchSens() const { WriteLabel(touchSensText, FormatN2(TouchSens)); }

}  // namespace fl

using fl::Settings;

FL_REGISTER(Settings) {
  FL_FIELD(resolutionText);
  FL_FIELD(fullScreenText);
  FL_FIELD(qualityText);
  FL_FIELD(languageText);
  FL_FIELD(volumeText);
  FL_FIELD(sensText);
  FL_FIELD(resolutionIndex);
  FL_FIELD(qualityIndex);
  FL_FIELD(languageIndex);
  FL_FIELD(isFullScreen);
  FL_FIELD(Volume);
  FL_FIELD(Sens);
  FL_FIELD(TouchSens);
  FL_OP(SelectResolution);
  FL_OP(SelectFullScreen);
  FL_OP(SelectQuality);
  FL_OP(SelectLanguage);
  FL_OP(SelectVolume);
  FL_OP(SelectSens);
  FL_OP(SelectTouchSens);
  FL_OP(ApplySettings);
  FL_OP(SetResolution);
  FL_OP(SetFullScreen);
  FL_OP(SetQuality);
  // The screen's own list, read on the first frame.
  c.Reported(
      "resolutions",
      [](const Settings& s) {
        // Each mode is reported as text in the same form as the label, such as 1920x1080.
        fl::Value list = fl::Value::array();
        for (const fl::screen::Mode& m : s.resolutions)
          list.push_back(std::to_string(m.width) + "x" + std::to_string(m.height));
        return list;
      },
      "resolutions is read from the screen");
}
