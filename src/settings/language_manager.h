#pragma once
// The language of the interface: 0 English, 1 Russian. Asked for on the very first run, kept in
// the store, and pushed to every label on screen when it changes.
#include <string>

#include "platform/core/world.h"

namespace fl {

// A component whose texts the game composes (amounts, counts) rather than takes whole from a
// table: the manager has it write them again when the language changes.
class LanguageListener {
 public:
  virtual ~LanguageListener() = default;
  virtual void OnLanguageChanged() = 0;
};

class LanguageManager : public Component, public Manager<LanguageManager> {
 public:
  int Language = 0;
  SceneObject* indexLanguageScreen = nullptr;  // the first-run chooser, where a scene has one

  void Awake() override;
  void SetLanguage(int _value);

 private:
  void RefreshActiveLabels() const;
  void ShowChooser(bool shown) const;
};

inline constexpr int kEnglish = 0;
inline constexpr int kRussian = 1;

// The language every text choice reads: the manager's, or English in a scene without one.
int CurrentLanguage();

// The text of a two-language choice: English for 0, Russian for 1, and for any other index
// nullptr: a text about to change then stays as it was.
template <class T>
const T* ChooseText(int language, const T& english, const T& russian) {
  if (language == kEnglish) return &english;
  if (language == kRussian) return &russian;
  return nullptr;
}

}  // namespace fl
