#pragma once
// The interface of one frame as triangles, in canvas units (origin bottom left), ready for the
// renderer: one vertex list, few commands. A command draws from the picture atlas, a page of the
// glyph atlas, or a large sprite's own texture. The list is cut into segments, one per canvas (and
// one for the pointer's cursor): the renderer keeps each segment's triangles in buffers of their
// own and sends them again only when they changed, which the list tells by setting them beside
// what it held before.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace fl {

class Texture;

struct UiVertex {
  Vec2 position{0, 0};
  Vec2 uv{0, 0};
  uint8_t color[4] = {255, 255, 255, 255};  // straight alpha
};
static_assert(sizeof(UiVertex) == 20, "vertices are compared and sent as their bytes: no padding");

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;  // bottom-left origin
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct UiDrawCommand {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  Texture* texture = nullptr;  // nullptr: the picture atlas, or the glyph atlas's page below
  int glyphPage = -1;          // the glyph atlas's page drawn from, when one is
  bool smooth = false;         // filtered (scaled pictures, turned text) or exact texels
  bool clipped = false;
  // Every pixel it draws is fully covered (plain colour at full opacity): drawn without blending,
  // which gives the same pixels and lets a software renderer skip what lies under it.
  bool opaque = false;
  PixelRect scissor;
};

// One canvas's run of the list: its vertices, its indices (counted from its first vertex) and its
// commands (counting indices from its first index), so it can be drawn from buffers of its own.
struct UiSegment {
  const void* key = nullptr;  // what it is drawn for (a canvas's root), the same frame after frame
  uint32_t firstVertex = 0, vertexCount = 0;
  uint32_t firstIndex = 0, indexCount = 0;
  uint32_t firstCommand = 0, commandCount = 0;
  // Its triangles may differ from the ones the renderer last took for this key: set when the list
  // is made, cleared by the renderer once it has sent them.
  bool dirty = true;
};

struct UiDrawList {
  Vec2 canvasSize{1920, 1080};
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<UiDrawCommand> commands;
  std::vector<UiSegment> segments;

  // Empties the list and forgets what it held: every segment made after is new.
  void Clear();
  // Starts the list again: what it held is kept aside to be set beside the new segments.
  void Begin(const Vec2& size);
  // Later triangles belong to the segment drawn for `key`.
  void BeginSegment(const void* key);
  // Closes the last segment; each segment is dirty unless its triangles are the ones it held
  // before and those were taken (a segment not taken since stays dirty).
  void Finish();

 private:
  std::vector<UiVertex> lastVertices_;
  std::vector<uint32_t> lastIndices_;
  std::vector<UiSegment> lastSegments_;
  bool open_ = false;  // the last segment takes triangles still
};

}  // namespace fl
