#include "platform/ui/ui_draw.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/core/world.h"
#include "platform/render/atlas.h"
#include "platform/render/font.h"
#include "platform/render/glyph_atlas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/virtual_pointer.h"

namespace fl {
namespace {

constexpr float kLargestSize = 100000;
constexpr Color kCursorFace{1, 1, 1, 1};
constexpr Color kCursorRim{0.05f, 0.06f, 0.09f, 0.9f};

class Batcher {
 public:
  Batcher(UiDrawList& out, const UiFrame& frame) : out_(out), frame_(frame) {}

  // Later triangles draw with this clip and texture (nullptr: the picture atlas, or the glyph
  // atlas's page when page is one), filtered or not, blended or opaque.
  void Use(int clip, Texture* texture, int page, bool smooth, bool opaque = false) {
    if (command_ >= 0 && clip == clip_ && texture == texture_ && page == page_ && smooth == smooth_ &&
        opaque == opaque_) {
      return;
    }
    clip_ = clip;
    texture_ = texture;
    page_ = page;
    smooth_ = smooth;
    opaque_ = opaque;
    Open();
  }

  // Later triangles are plain colour: any atlas has its patch of white (opaque white), and its
  // middle is white filtered or not, so the current command goes on unless its clip or its
  // blending differs. Returns the white texel in the texture coordinates of the atlas drawn from.
  Vec2 UsePlain(int clip, bool opaque = false) {
    if (command_ < 0 || clip != clip_ || texture_ || opaque != opaque_) Use(clip, nullptr, -1, false, opaque);
    if (page_ >= 0) {
      GlyphAtlas::Get().UsePage(page_);
      return GlyphAtlas::WhiteTexel() * GlyphAtlas::TexelSize();
    }
    return Atlas::WhiteTexel() / static_cast<float>(Atlas::Get().size());
  }

  // Later triangles belong to the segment of `key` (a canvas's root, or the cursor's mark).
  void BeginSegment(const void* key) {
    out_.BeginSegment(key);
    command_ = -1;
    clip_ = -2;
  }

  void Triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    const uint32_t base = Base();
    out_.vertices.insert(out_.vertices.end(), {a, b, c});
    out_.indices.insert(out_.indices.end(), {base, base + 1, base + 2});
    out_.commands[static_cast<size_t>(command_)].indexCount += 3;
  }

  // Corners clockwise from the top left.
  void Quad(const UiVertex& tl, const UiVertex& tr, const UiVertex& br, const UiVertex& bl) {
    const uint32_t base = Base();
    out_.vertices.insert(out_.vertices.end(), {tl, tr, br, bl});
    out_.indices.insert(out_.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    out_.commands[static_cast<size_t>(command_)].indexCount += 6;
  }

 private:
  // Indices count from the segment's first vertex, commands from its first index.
  uint32_t Base() const { return static_cast<uint32_t>(out_.vertices.size()) - out_.segments.back().firstVertex; }

  void Open() {
    UiDrawCommand cmd;
    cmd.firstIndex = static_cast<uint32_t>(out_.indices.size()) - out_.segments.back().firstIndex;
    cmd.texture = texture_;
    cmd.glyphPage = page_;
    cmd.smooth = smooth_;
    cmd.opaque = opaque_;
    if (clip_ >= 0) {
      const CanvasRect& c = frame_.clips[static_cast<size_t>(clip_)];
      const float ppu = frame_.scale.pixelsPerUnit;
      const int x0 = static_cast<int>(std::floor(c.min.x * ppu)), y0 = static_cast<int>(std::floor(c.min.y * ppu));
      const int x1 = static_cast<int>(std::ceil(c.max.x * ppu)), y1 = static_cast<int>(std::ceil(c.max.y * ppu));
      cmd.clipped = true;
      cmd.scissor = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    if (command_ >= 0 && out_.commands[static_cast<size_t>(command_)].indexCount == 0) {
      out_.commands[static_cast<size_t>(command_)] = cmd;
    } else {
      out_.commands.push_back(cmd);
      command_ = static_cast<int>(out_.commands.size()) - 1;
    }
  }

  UiDrawList& out_;
  const UiFrame& frame_;
  int clip_ = -2;
  Texture* texture_ = nullptr;
  int page_ = -1;
  bool smooth_ = false;
  bool opaque_ = false;
  int command_ = -1;
};

uint8_t Byte(float f) { return static_cast<uint8_t>(std::lround(Clamp01(std::isfinite(f) ? f : 0) * 255)); }

void SetColor(UiVertex& v, const Color& c) {
  v.color[0] = Byte(c.r);
  v.color[1] = Byte(c.g);
  v.color[2] = Byte(c.b);
  v.color[3] = Byte(c.a);
}

Color Shade(const Graphic& g, float alpha) {
  const Color t = g.tint();
  // With colour alpha 0.8, tint alpha 0.5 and node alpha 0.5 the result is 0.2.
  return {g.color.r * t.r, g.color.g * t.g, g.color.b * t.b, g.color.a * t.a * alpha};
}

// "" when the element's rectangle can be drawn.
std::string SizeProblem(const CanvasRect& r) {
  const Vec2 s = r.size();
  // Tested first because comparisons with NaN are false, so the checks below would let it through.
  if (!std::isfinite(s.x) || !std::isfinite(s.y)) return "its size is not a number";
  if (s.x < 0 || s.y < 0) return "its size is negative";
  if (s.x > kLargestSize || s.y > kLargestSize) return "its size is too large";
  return {};
}

bool Drawable(Graphic& g, const UiNode& node) {
  const std::string problem = SizeProblem(node.rect);
  if (!problem.empty()) {
    g.ReportOnce("not drawn: " + problem);
    return false;
  }
  // A zero width or height is skipped silently, unlike the faulty sizes reported above.
  return node.rect.size().x > 0 && node.rect.size().y > 0;
}

class UiPainter {
 public:
  UiPainter(UiDrawList& out, const UiFrame& frame)
      : batch_(out, frame), frame_(frame), texel_(1.0f / static_cast<float>(Atlas::Get().size())) {}

  void Node(const UiNode& node) {
    // Components draw in the order they sit on the object, so a later one covers an earlier one.
    for (const auto& owned : node.object->components()) {
      Component* c = owned.get();
      if (!c->isActiveAndEnabled()) continue;
      if (auto* image = dynamic_cast<Image*>(c)) DrawImage(*image, node);
      if (auto* label = dynamic_cast<Label*>(c)) DrawLabel(*label, node);
    }
  }

  void BeginSegment(const void* key) { batch_.BeginSegment(key); }

  // The virtual pointer's cursor over everything: a white arrow with a dark rim, tip on the spot.
  void Cursor(const Vec2& tip) {
    Arrow(tip + Vec2(-3, 4), 1.25f, kCursorRim);
    Arrow(tip, 1, kCursorFace);
  }

 private:
  void DrawImage(Image& image, const UiNode& node) {
    if (!Drawable(image, node) || image.missingSprite()) return;
    const Color color = Shade(image, node.alpha);
    if (color.a <= 0) return;
    // Texel corners of the picture in the atlas; a large sprite uses its own texture instead.
    Vec2 topLeft, bottomRight;
    if (Sprite* sprite = image.sprite) {
      if (!sprite->usable()) {
        image.ReportOnce("its sprite " + sprite->name() + " cannot be shown");
        return;
      }
      Texture* texture = nullptr;
      if (!sprite->AtlasTexels(topLeft, bottomRight)) {
        texture = &sprite->texture();
        topLeft = {0, 0};
        bottomRight = {1, 1};
      } else {
        topLeft *= texel_;
        bottomRight *= texel_;
      }
      batch_.Use(node.clip, texture, -1, true);
    } else {
      // Plain colour samples a patch of white: exact texels do, and cost a software renderer less.
      topLeft = bottomRight = batch_.UsePlain(node.clip, Byte(color.a) == 255);
    }
    image.Geometry(node.rect, geometry_);
    auto vertex = [&](size_t i) {
      UiVertex out;
      out.position = node.toCanvas.Apply(geometry_.positions[i]);
      out.uv = topLeft + (bottomRight - topLeft) * geometry_.uvs[i];
      SetColor(out, color);
      return out;
    };
    if (geometry_.quad) {
      batch_.Quad(vertex(0), vertex(1), vertex(2), vertex(5));
      return;
    }
    for (size_t i = 0; i + 2 < geometry_.positions.size(); i += 3)
      batch_.Triangle(vertex(i), vertex(i + 1), vertex(i + 2));
  }

  void DrawLabel(Label& label, const UiNode& node) {
    if (label.text.empty()) return;
    if (!std::isfinite(label.fontSize) || label.fontSize <= 0 || label.fontSize > Label::kLargestFontSize) {
      label.ReportOnce("not drawn: its font size " + std::to_string(label.fontSize) + " is out of range");
      return;
    }
    if (!SizeProblem(node.rect).empty()) {
      Drawable(label, node);
      return;
    }
    const float ppu = frame_.scale.pixelsPerUnit;
    if (label.fontSize * ppu < 1 || !Fonts::Get().ok()) return;  // too small to see: a tiny window
    const Color color = Shade(label, node.alpha);
    if (color.a <= 0 && !label.caretVisible()) return;
    const Vec2 box = node.rect.size() * ppu;
    const TextLayout& layout = label.Layout(box.x, box.y, ppu);
    const float offset = label.VerticalOffset();

    const Affine2& m = node.toCanvas;
    Vec2 origin = m.Apply({node.rect.min.x, node.rect.max.y});
    const bool upright = m.AxisAligned() && m.x.x == 1 && m.y.y == 1;
    // Upright text lands on whole pixels: that is what keeps it crisp.
    if (upright) origin = glm::round(origin * ppu) / ppu;
    const Vec2 across = m.x / ppu, down = -m.y / ppu;
    auto at = [&](float px, float py) { return origin + across * px + down * py; };

    Label::Block block;
    if (label.AtlasBlock(block)) {
      if (block.size.x > 0) {
        batch_.Use(node.clip, nullptr, block.page, !upright);
        const Vec2 p0{block.origin.x, block.origin.y + offset}, p1 = p0 + block.size;
        Quad(at(p0.x, p0.y), at(p1.x, p0.y), at(p1.x, p1.y), at(p0.x, p1.y), block.texel, block.texel + block.size,
             color);
      }
    } else {
      DrawGlyphs(label, layout, offset, at, color, node.clip, !upright);
    }
    if (label.caretVisible()) DrawCaret(label, layout, offset, at, node.clip);
  }

  void Arrow(const Vec2& tip, float scale, const Color& color) {
    const Vec2 white = batch_.UsePlain(-1);
    UiVertex v[3] = {{tip, white}, {tip + Vec2(0, -38) * scale, white}, {tip + Vec2(26, -28) * scale, white}};
    for (UiVertex& corner : v) SetColor(corner, color);
    batch_.Triangle(v[0], v[1], v[2]);
  }

  // Corners clockwise from the top left, texel corners of the ink on its page of the glyph atlas.
  void Quad(const Vec2& tl, const Vec2& tr, const Vec2& br, const Vec2& bl, const Vec2& t0, const Vec2& t1,
            const Color& color) {
    const float texel = GlyphAtlas::TexelSize();
    UiVertex q[4] = {
        {tl, t0 * texel}, {tr, Vec2(t1.x, t0.y) * texel}, {br, t1 * texel}, {bl, Vec2(t0.x, t1.y) * texel}};
    for (UiVertex& v : q) SetColor(v, color);
    batch_.Quad(q[0], q[1], q[2], q[3]);
  }

  // Text too large for one block: each glyph from its own place in the atlas.
  template <class At>
  void DrawGlyphs(const Label& label, const TextLayout& layout, float offset, const At& at, const Color& color,
                  int clip, bool smooth) {
    for (const PlacedGlyph& g : layout.glyphs) {
      if (g.line >= label.VisibleLines() || !Fonts::Get().InAtlas(*g.glyph)) continue;
      batch_.Use(clip, nullptr, g.glyph->slot.page, smooth);
      const Vec2 size{static_cast<float>(g.glyph->width), static_cast<float>(g.glyph->height)};
      const Vec2 p0{g.x, g.y + offset}, p1 = p0 + size;
      const Vec2 t0{static_cast<float>(g.glyph->slot.x), static_cast<float>(g.glyph->slot.y)};
      Quad(at(p0.x, p0.y), at(p1.x, p0.y), at(p1.x, p1.y), at(p0.x, p1.y), t0, t0 + size, color);
    }
  }

  template <class At>
  void DrawCaret(const Label& label, const TextLayout& layout, float offset, const At& at, int clip) {
    if (layout.carets.empty()) return;
    const auto index =
        static_cast<size_t>(std::clamp(label.caretIndex(), 0, static_cast<int>(layout.carets.size()) - 1));
    const CaretStop stop = layout.carets[index];
    const float width = std::max(1.0f, std::round(static_cast<float>(label.pixelSize()) / 16));
    const float top = static_cast<float>(stop.line) * layout.lineHeight + offset;
    const Vec2 white = batch_.UsePlain(clip);
    UiVertex q[4] = {{at(stop.x, top), white},
                     {at(stop.x + width, top), white},
                     {at(stop.x + width, top + layout.lineHeight), white},
                     {at(stop.x, top + layout.lineHeight), white}};
    Color c = label.color;
    c.a = 1;
    for (UiVertex& v : q) SetColor(v, c);
    batch_.Quad(q[0], q[1], q[2], q[3]);
  }

  Batcher batch_;
  const UiFrame& frame_;
  const float texel_;  // one texel of the picture atlas in texture coordinates
  ImageGeometry geometry_;
};

// What the cursor's segment is drawn for: no canvas has this address.
const char kCursorSegment = 0;

void Paint(const UiFrame& frame, const std::optional<Vec2>& cursor, UiDrawList& out) {
  out.Begin(frame.scale.size);
  UiPainter painter(out, frame);
  for (const UiNode& node : frame.nodes) {
    if (node.parent < 0) painter.BeginSegment(node.object);
    painter.Node(node);
  }
  if (cursor) {
    painter.BeginSegment(&kCursorSegment);
    painter.Cursor(*cursor);
  }
  out.Finish();
}

}  // namespace

void BuildUiDrawList(World& world, UiDrawList& out) {
  const UiFrame& frame = DrawnUiFrame(world);
  const uint64_t stamp = Atlas::Get().layoutStamp(), glyphEpoch = GlyphAtlas::Get().epoch();
  const std::optional<Vec2> cursor =
      VirtualPointerShown(world) ? std::optional<Vec2>(VirtualPointerPosition(world)) : std::nullopt;
  Paint(frame, cursor, out);
  // The picture atlas grew or started over, or the glyph atlas started over, while painting: paint
  // again with the new texture coordinates (pictures keep their places when it grew, so this
  // places nothing again).
  if (Atlas::Get().layoutStamp() != stamp || GlyphAtlas::Get().epoch() != glyphEpoch) Paint(frame, cursor, out);
}

}  // namespace fl
