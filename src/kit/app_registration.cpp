/*
 * Handles a sign-in that several apps share, told apart by the preference key passed in.
 * AcceptLogin checks the typed name and refuses a wrong one, but stores nothing for a right one:
 * the caller follows up with CompleteRegistration, which writes the flag that AppRegistered looks
 * for.
 */
#include "kit/app_registration.h"

#include <string>

#include "kit/pref_keys.h"
#include "kit/show.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/input_field.h"

namespace fl {

bool AppRegistered(std::string_view key) {
  const PrefStore& store = Prefs();
  return keys::FlagIs(store, key, keys::kFlagLogin);
}

void ShowRegistrationUnlessRegistered(const RegistrationScreen& screen, std::string_view key) {
  SetShown(screen.registerScreen, !AppRegistered(key));
}

bool LoginMatches(std::string_view typed) {
  std::string lower(typed);
  for (char& c : lower) {
    // Only A to Z are shifted, so the bytes of other letters in UTF-8 stay intact.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower == kLoginName;
}

void RefuseLogin(const RegistrationScreen& screen) {
  if (screen.field) screen.field->SetText("");
  Show(screen.errorReg);
}

bool AcceptLogin(const RegistrationScreen& screen) {
  // A screen without a field counts as an empty entry.
  if (LoginMatches(screen.field ? screen.field->text() : "")) return true;
  RefuseLogin(screen);
  return false;
}

void CompleteRegistration(const RegistrationScreen& screen, std::string_view key) {
  Prefs().SetString(key, keys::kFlagLogin);
  Show(screen.loader);
  Hide(screen.registerScreen);
}

void HideRegistrationError(const RegistrationScreen& screen) { Hide(screen.errorReg); }

}  // namespace fl
