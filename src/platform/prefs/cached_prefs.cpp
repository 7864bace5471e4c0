/*
 * Keeps typed preferences in memory, keyed by name in slots_, and tracks which changed since they
 * were last marked saved. Setters go through Write, which finds or creates the slot and queues it
 * once in unsaved_; typed getters go through Find. MarkSaved empties that queue and lowers
 * cleared_, which DeleteAll raises.
 */
#include "platform/prefs/cached_prefs.h"

namespace fl {

bool CachedPrefs::HasKey(std::string_view key) const { return slots_.contains(key); }

int CachedPrefs::GetInt(std::string_view key) const {
  const PrefEntry* entry = Find(key, PrefType::Int);
  return entry ? entry->intValue : 0;
}

float CachedPrefs::GetFloat(std::string_view key) const {
  const PrefEntry* entry = Find(key, PrefType::Float);
  return entry ? entry->floatValue : 0.0f;
}

std::string CachedPrefs::GetString(std::string_view key) const {
  const PrefEntry* entry = Find(key, PrefType::String);
  return entry ? entry->stringValue : std::string();
}

void CachedPrefs::SetInt(std::string_view key, int value) { Write(key, PrefType::Int).intValue = value; }

void CachedPrefs::SetFloat(std::string_view key, float value) { Write(key, PrefType::Float).floatValue = value; }

void CachedPrefs::SetString(std::string_view key, std::string_view value) {
  Write(key, PrefType::String).stringValue = value;
}

// unsaved_ holds pointers into slots_, so both must be emptied together; cleared_ records the wipe
// until MarkSaved.
void CachedPrefs::DeleteAll() {
  slots_.clear();
  unsaved_.clear();
  cleared_ = true;
}

std::vector<PrefEntry> CachedPrefs::Entries() const {
  std::vector<PrefEntry> out;
  out.reserve(slots_.size());
  for (const auto& [key, slot] : slots_) {
    out.push_back(slot.entry);
  }
  return out;
}

std::optional<PrefEntry> CachedPrefs::Entry(std::string_view key) const {
  const auto it = slots_.find(key);
  if (it == slots_.end()) {
    return std::nullopt;
  }
  return it->second.entry;
}

void CachedPrefs::Load(std::vector<PrefEntry> entries) {
  for (PrefEntry& entry : entries) {
    // Copied first, because the entry that holds the key is moved into the slot below.
    std::string key = entry.key;
    slots_.insert_or_assign(std::move(key), Slot{std::move(entry)});
  }
}

void CachedPrefs::MarkSaved() {
  for (Slot* slot : unsaved_) {
    slot->unsaved = false;
  }
  unsaved_.clear();
  cleared_ = false;
}

void CachedPrefs::MarkAllUnsaved() {
  for (auto& [key, slot] : slots_) {
    // Slots already queued are skipped, so this adds no duplicates to unsaved_.
    if (!slot.unsaved) {
      slot.unsaved = true;
      unsaved_.push_back(&slot);
    }
  }
}

// A type mismatch counts as absent, without conversion: after SetFloat("a", 2.5f), GetInt("a")
// gives 0.
const PrefEntry* CachedPrefs::Find(std::string_view key, PrefType type) const {
  const auto it = slots_.find(key);
  if (it == slots_.end() || it->second.entry.type != type) {
    return nullptr;
  }
  return &it->second.entry;
}

// Returns the entry with its value fields reset, for the setter to fill the one matching its type.
// Storing an equal value still marks the slot unsaved.
PrefEntry& CachedPrefs::Write(std::string_view key, PrefType type) {
  auto it = slots_.find(key);
  if (it == slots_.end()) {
    it = slots_.emplace(std::string(key), Slot{PrefEntry{std::string(key), type}}).first;
  }
  Slot& slot = it->second;
  if (!slot.unsaved) {
    slot.unsaved = true;
    unsaved_.push_back(&slot);
  }
  // A key may change type; the fields of the old type must not linger in Entry().
  slot.entry.type = type;
  slot.entry.intValue = 0;
  slot.entry.floatValue = 0.0f;
  slot.entry.stringValue.clear();
  return slot.entry;
}

}  // namespace fl
