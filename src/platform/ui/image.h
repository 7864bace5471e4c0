#pragma once
// A picture on a canvas: a sprite (or plain colour without one), optionally filled part way
// (horizontally, vertically or around the centre) and kept in proportion.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_layout.h"

namespace fl {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right,
// 2 top, 3 left.

// Triangles in the element's own space, three corners each.
struct ImageGeometry {
  std::vector<Vec2> positions;
  std::vector<Vec2> uvs;
  bool quad = false;  // two triangles: top-left, top-right, bottom-right and top-left, bottom-right, bottom-left
  void Clear() {
    positions.clear();
    uvs.clear();
    quad = false;
  }
};

class Image : public Graphic {
 public:
  Sprite* sprite = nullptr;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1;
  bool preserveAspect = false;

  // Shows the sprite of that name; a name nobody knows leaves the image blank (logged once).
  void SetSprite(std::string_view name);
  void SetFillAmount(float amount);
  // Nothing is drawn: a sprite was asked for by a name that does not exist.
  bool missingSprite() const { return missing_ && !sprite; }

  void Geometry(const CanvasRect& rect, ImageGeometry& out) const;

 private:
  bool missing_ = false;
};

}  // namespace fl
