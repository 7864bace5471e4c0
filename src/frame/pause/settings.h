#pragma once
// The settings panel: six settings stepped with buttons, each with a label of the value being
// chosen. Volume and sensitivity are kept the moment they change, and the volume is heard at
// once; the screen size, full screen, quality, language and the controller's sensitivity wait
// for the apply button.
#include <vector>

#include "kit/pref_keys.h"
#include "platform/core/component.h"
#include "platform/render/screen_modes.h"
#include "settings/language_manager.h"

namespace fl {

class Label;

class Settings : public Component, public LanguageListener {
 public:
  std::vector<screen::Mode> resolutions;
  Label* resolutionText = nullptr;
  Label* fullScreenText = nullptr;
  Label* qualityText = nullptr;
  Label* languageText = nullptr;
  Label* volumeText = nullptr;
  Label* sensText = nullptr;
  Label* touchSensText = nullptr;
  int resolutionIndex = 0;
  int qualityIndex = 0;
  int languageIndex = 0;
  bool isFullScreen = false;
  float Volume = keys::kDefaultVolume;
  float Sens = keys::kDefaultSensitivity;
  float TouchSens = keys::kDefaultTouchSensitivity;  // a finger's look, apart from the mouse's

  void OnEnable() override;
  void Start() override;
  // The named values are written again in the language just chosen.
  void OnLanguageChanged() override;

  void SelectResolution(int _index);
  void SelectFullScreen();
  void SelectQuality(int _index);
  void SelectLanguage(int _index);
  void SelectVolume(float _vol);
  void SelectSens(float _vol);
  void SelectTouchSens(float _vol);
  void ApplySettings();
  void SetResolution();
  void SetFullScreen();
  void SetQuality();

 private:
  void ReadScreenSize();
  void ShowResolution(const screen::Mode& mode) const;
  void ShowFullScreen() const;
  void ShowQuality() const;
  void ShowLanguage() const;
  void ShowVolume() const;
  void ShowSens() const;
  void ShowTouchSens() const;
};

}  // namespace fl
