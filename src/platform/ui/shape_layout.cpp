#include "platform/ui/shape_layout.h"

#include "platform/core/reflection.h"
#include "platform/ui/canvas.h"

namespace fl {

CanvasShape ShapeOfCanvas(const Vec2& size) {
  if (size.x < size.y) return CanvasShape::Upright;
  // Between a 4:3 tablet's 1440 and a 16:10 screen's 1728: what is built for 1920 loses too much.
  constexpr float kNarrowest = 1700;
  return size.x < kNarrowest ? CanvasShape::Narrow : CanvasShape::Wide;
}

const ShapedRect* ShapeLayout::For(CanvasShape shape) const {
  if (shape == CanvasShape::Upright && upright) return &*upright;
  if (shape != CanvasShape::Wide && narrow) return &*narrow;
  return &wide_;
}

void ShapeLayout::Arrange(CanvasShape shape) {
  if (shape == shape_) return;
  // Left from the wide canvas: what lies there now (tweens and all) is where it goes back to.
  if (shape_ == CanvasShape::Wide) wide_ = {object().EnsureRect(), object().localScale()};
  const ShapedRect* wanted = For(shape);
  object().EnsureRect() = wanted->rect;
  object().SetLocalScale(wanted->scale);
  shape_ = shape;
}

}  // namespace fl

using fl::ShapeLayout;

FL_REGISTER(ShapeLayout) {}
