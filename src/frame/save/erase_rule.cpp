/*
 * Clears the whole preference store but carries a short list of settings across the wipe: those
 * that are set are read into memory first, then written back with the type the list gives them.
 */
#include "frame/save/erase_rule.h"

#include <vector>

#include "kit/pref_keys.h"

namespace fl {
namespace {

struct KeptSetting {
  std::string_view key;
  PrefType type;
};

constexpr KeptSetting kKeptSettings[] = {
    {keys::Lang, PrefType::Int},
    {keys::Vol, PrefType::Float},
    {keys::Sens, PrefType::Float},
    {keys::TouchSens, PrefType::Float},
};

}  // namespace

void EraseProgress(PrefStore& store) {
  std::vector<PrefEntry> kept;
  for (const KeptSetting& setting : kKeptSettings) {
    if (store.HasKey(setting.key)) {
      // Both readings are taken whatever the type; the write-back uses the one that `type` names.
      kept.push_back(
          PrefEntry{std::string(setting.key), setting.type, store.GetInt(setting.key), store.GetFloat(setting.key)});
    }
  }
  store.DeleteAll();
  for (const PrefEntry& entry : kept) {
    if (entry.type == PrefType::Int) {
      store.SetInt(entry.key, entry.intValue);
    } else {
      store.SetFloat(entry.key, entry.floatValue);
    }
  }
}

}  // namespace fl
