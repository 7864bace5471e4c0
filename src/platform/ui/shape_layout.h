#pragma once
// Where an element lies on a canvas of another shape. A screen is built for the wide canvas of a
// monitor (1920 x 1080 and wider); an element that needs the width says where it goes on a narrow
// canvas (a 4:3 tablet, 1440 x 1080) and on an upright one (a phone held upright, 1080 x 1920 and
// taller): the second column of a panel under the first, a window filling the screen. The layout
// puts it there whenever the canvas changes shape, so a window turned or resized while playing
// lays out again at once; the rect as built is kept for the way back.
#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace fl {

enum class CanvasShape { Wide, Narrow, Upright };
// Upright when taller than wide; narrow when a 16:9 screen's width does not fit across it.
CanvasShape ShapeOfCanvas(const Vec2& size);

struct ShapedRect {
  RectTransform rect;
  Vec3 scale{1, 1, 1};
};

class ShapeLayout : public Component {
 public:
  std::optional<ShapedRect> narrow;   // none: as on the wide canvas
  std::optional<ShapedRect> upright;  // none: as on the narrow canvas

  // Moves the element for a canvas of this shape, when the shape is not the one it lies in.
  void Arrange(CanvasShape shape);

 private:
  const ShapedRect* For(CanvasShape shape) const;
  ShapedRect wide_;
  CanvasShape shape_ = CanvasShape::Wide;
};

}  // namespace fl
