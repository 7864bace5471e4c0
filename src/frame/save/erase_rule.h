#pragma once
#include "platform/prefs/pref_store.h"

namespace fl {

// Wipes the player's progress but keeps the language, volume and sensitivity the player chose,
// each only if it was set. Does not flush.
void EraseProgress(PrefStore& store);

}  // namespace fl
