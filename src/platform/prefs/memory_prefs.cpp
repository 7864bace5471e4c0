/*
 * A store with no file behind it: ending a frame or flushing only marks the writes as saved, so
 * nothing stays pending.
 */
#include "platform/prefs/cached_prefs.h"

namespace fl {
namespace {

class MemoryPrefs final : public CachedPrefs {
 public:
  explicit MemoryPrefs(std::vector<PrefEntry> entries) { Load(std::move(entries)); }
  void Flush() override { MarkSaved(); }
  void EndFrame() override { MarkSaved(); }
};

}  // namespace

std::unique_ptr<PrefStore> MakeMemoryPrefs(std::vector<PrefEntry> entries) {
  return std::make_unique<MemoryPrefs>(std::move(entries));
}

}  // namespace fl
