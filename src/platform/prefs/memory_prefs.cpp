/*
 * Keeps preferences in memory alone: ending a frame or flushing marks pending writes as saved,
 * with no file involved.
 */
#include "platform/prefs/cached_prefs.h"

namespace fl {
namespace {

class MemoryPrefs final : public CachedPrefs {
 public:
  void Flush() override { MarkSaved(); }
  void EndFrame() override { MarkSaved(); }
};

}  // namespace

std::unique_ptr<PrefStore> MakeMemoryPrefs() { return std::make_unique<MemoryPrefs>(); }

}  // namespace fl
