/*
 * Holds the program's single preference store, falling back to a memory store when Prefs finds
 * none set.
 */
#include "platform/prefs/pref_store.h"

namespace fl {
namespace {

std::unique_ptr<PrefStore>& Active() {
  static std::unique_ptr<PrefStore> store;
  return store;
}

}  // namespace

PrefStore& Prefs() {
  std::unique_ptr<PrefStore>& store = Active();
  if (!store) {
    store = MakeMemoryPrefs();
  }
  return *store;
}

// Destroys the previous store, so references obtained from Prefs before this must not be used
// after it.
void SetPrefs(std::unique_ptr<PrefStore> store) { Active() = std::move(store); }

}  // namespace fl
