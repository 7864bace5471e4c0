#pragma once
// Text drawn in the 3D world (an alarm clock's digits): in the object's X-Y plane, read from a
// camera looking along the object's +Z, anchored at the object's origin.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/text_layout.h"

namespace fl {

class TextMesh : public Component {
 public:
  std::string text;
  Color color{1, 1, 1, 1};
  float characterSize = 0.1f;  // world size of the font size (one em)
  int fontSize = 64;           // pixels the glyphs are rasterised at
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  TextAlign alignment = TextAlign::Center;
  bool emissive = true;  // glows like a display instead of taking the scene's light

  struct Quad {
    Vec3 corners[4];  // top-left, top-right, bottom-right, bottom-left, object space
    Vec2 texel;       // glyph atlas position of the top-left corner
    Vec2 size;        // atlas size in texels
    int page = 0;     // the glyph atlas's page
  };
  // The glyph quads, laid out again when the text or its settings changed or the atlas let a
  // glyph's page go; their glyphs count as drawn this frame.
  const std::vector<Quad>& Quads();

  ~TextMesh() override;
  void OnEnable() override;
  void OnDisable() override;
  // The enabled text meshes of every world, in the order they were made.
  static const std::vector<TextMesh*>& Enabled();

 private:
  struct Key {
    std::string text;
    float characterSize = 0;
    int fontSize = 0;
    FontStyle style{};
    TextAnchor anchor{};
    TextAlign alignment{};
    bool operator==(const Key&) const = default;
  };
  bool StillPlaced() const;
  Key key_;
  bool built_ = false;
  std::vector<Quad> quads_;
  std::vector<GlyphSlot> slots_;  // each quad's glyph's place when the quads were made
};

}  // namespace fl
