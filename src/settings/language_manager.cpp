/*
 * Keeps the interface language, stores the player's choice and has the texts rewritten. Awake
 * takes the stored language or shows the chooser. SetLanguage updates the field before the
 * refresh, because CurrentLanguage reads it from there.
 */
#include "settings/language_manager.h"

#include "kit/pref_keys.h"
#include "kit/show.h"
#include "platform/core/reflection.h"
#include "settings/language_editor.h"

namespace fl {

void LanguageManager::Awake() {
  // The key's presence marks a choice, not its value, since 0 is itself a language.
  const bool chosen = Prefs().HasKey(keys::Lang);
  if (chosen) Language = keys::ReadInt(Prefs(), keys::Lang, Language);
  ShowChooser(!chosen);
  RefreshActiveLabels();
}

void LanguageManager::SetLanguage(int _value) {
  Language = _value;
  Prefs().SetInt(keys::Lang, _value);
  Prefs().Flush();
  RefreshActiveLabels();
  ShowChooser(false);
}

void LanguageManager::RefreshActiveLabels() const {
  for (LanguageEditor* editor : world().FindObjectsOfType<LanguageEditor>()) {
    // Inactive labels can wait: they refresh in OnEnable.
    if (editor->isActiveAndEnabled()) editor->Refresh();
  }
  for (LanguageListener* listener : world().FindObjectsOfType<LanguageListener>()) listener->OnLanguageChanged();
}

void LanguageManager::ShowChooser(bool shown) const { SetShown(indexLanguageScreen, shown); }

int CurrentLanguage() {
  const LanguageManager* manager = LanguageManager::Instance();
  return manager ? manager->Language : kEnglish;
}

}  // namespace fl

using fl::LanguageManager;

FL_REGISTER(LanguageManager) {
  FL_FIELD(Language);
  FL_FIELD(indexLanguageScreen);
  FL_OP(SetLanguage);
}
