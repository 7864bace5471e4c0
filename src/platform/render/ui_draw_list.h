#pragma once
// The interface of one frame as triangles, in canvas units (origin bottom left), ready for the
// renderer: one vertex list, few commands. A command draws from the picture atlas, a page of the
// glyph atlas, or a large sprite's own texture.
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

struct UiDrawList {
  Vec2 canvasSize{1920, 1080};
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<UiDrawCommand> commands;
  void Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
  }
};

}  // namespace fl
