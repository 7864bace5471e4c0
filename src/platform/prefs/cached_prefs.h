#pragma once
// The in-memory mirror every store reads from. It remembers which keys changed since the last
// save, so a file-backed store writes only those when the frame ends.
#include <map>
#include <vector>

#include "platform/prefs/pref_store.h"

namespace fl {

class CachedPrefs : public PrefStore {
 public:
  bool HasKey(std::string_view key) const final;
  int GetInt(std::string_view key) const final;
  float GetFloat(std::string_view key) const final;
  std::string GetString(std::string_view key) const final;
  void SetInt(std::string_view key, int value) final;
  void SetFloat(std::string_view key, float value) final;
  void SetString(std::string_view key, std::string_view value) final;
  void DeleteAll() final;
  std::vector<PrefEntry> Entries() const final;
  std::optional<PrefEntry> Entry(std::string_view key) const final;

 protected:
  struct Slot {
    PrefEntry entry;
    bool unsaved = false;
  };

  // Loads entries as already saved.
  void Load(std::vector<PrefEntry> entries);
  // Entries written since the last MarkSaved, in the order first written.
  const std::vector<Slot*>& Unsaved() const { return unsaved_; }
  // True when every key was deleted since the last MarkSaved.
  bool Cleared() const { return cleared_; }
  bool HasUnsaved() const { return cleared_ || !unsaved_.empty(); }
  void MarkSaved();
  // Every entry is to be written again, as to a store that holds none of them yet.
  void MarkAllUnsaved();

 private:
  const PrefEntry* Find(std::string_view key, PrefType type) const;
  PrefEntry& Write(std::string_view key, PrefType type);

  std::map<std::string, Slot, std::less<>> slots_;
  std::vector<Slot*> unsaved_;
  bool cleared_ = false;
};

}  // namespace fl
