/*
 * Collects a frame's triangles segment by segment and marks each closed segment as changed or not.
 * Begin puts the previous lists aside, BeginSegment closes the open run and starts another, and
 * Finish fills in the counts and compares the run with the old one of the same key. The last
 * segment needs its own Finish, or its counts stay zero.
 */
#include "platform/render/ui_draw_list.h"

#include <algorithm>
#include <cstring>

namespace fl {
namespace {

// An empty run returns early because data() of an empty vector may be null, which memcmp must not
// be given.
template <class T>
bool SameRun(const std::vector<T>& now, uint32_t first, const std::vector<T>& before, uint32_t beforeFirst,
             uint32_t count) {
  // Compared as the bytes the renderer sends: a vertex is floats and bytes with no padding.
  return count == 0 || std::memcmp(now.data() + first, before.data() + beforeFirst, count * sizeof(T)) == 0;
}

}  // namespace

void UiDrawList::Clear() {
  vertices.clear();
  indices.clear();
  commands.clear();
  segments.clear();
  open_ = false;
  lastVertices_.clear();
  lastIndices_.clear();
  lastSegments_.clear();
}

void UiDrawList::Begin(const Vec2& size) {
  canvasSize = size;
  // Swapping before clearing also lets the two sets of vectors trade their storage each frame
  // instead of allocating anew.
  vertices.swap(lastVertices_);
  indices.swap(lastIndices_);
  segments.swap(lastSegments_);
  vertices.clear();
  indices.clear();
  commands.clear();
  segments.clear();
  open_ = false;
}

void UiDrawList::BeginSegment(const void* key) {
  Finish();
  UiSegment s;
  s.key = key;
  s.firstVertex = static_cast<uint32_t>(vertices.size());
  s.firstIndex = static_cast<uint32_t>(indices.size());
  s.firstCommand = static_cast<uint32_t>(commands.size());
  segments.push_back(s);
  open_ = true;
}

void UiDrawList::Finish() {
  if (!open_) return;
  open_ = false;
  UiSegment& s = segments.back();
  s.vertexCount = static_cast<uint32_t>(vertices.size()) - s.firstVertex;
  s.indexCount = static_cast<uint32_t>(indices.size()) - s.firstIndex;
  s.commandCount = static_cast<uint32_t>(commands.size()) - s.firstCommand;
  // Canvases keep their order from frame to frame: the one at the same place is tried first.
  const size_t at = segments.size() - 1;
  const UiSegment* before = nullptr;
  if (at < lastSegments_.size() && lastSegments_[at].key == s.key) {
    before = &lastSegments_[at];
  } else {
    // Reached when a canvas was added, removed or reordered, so that the places no longer line up.
    const auto it =
        std::find_if(lastSegments_.begin(), lastSegments_.end(), [&](const UiSegment& b) { return b.key == s.key; });
    if (it != lastSegments_.end()) before = &*it;
  }
  // An old run still dirty was never sent, so equality with it says nothing about the renderer's
  // buffers. The counts are compared first, which keeps SameRun inside the old run.
  s.dirty = !before || before->dirty || before->vertexCount != s.vertexCount || before->indexCount != s.indexCount ||
            !SameRun(vertices, s.firstVertex, lastVertices_, before->firstVertex, s.vertexCount) ||
            !SameRun(indices, s.firstIndex, lastIndices_, before->firstIndex, s.indexCount);
}

}  // namespace fl
