#pragma once
// Where interface elements lie on the canvas once laid out, and whether two of them overlap: for
// the tests that keep a text, a control or a picture clear of another.
#include <algorithm>

#include "platform/core/object.h"
#include "platform/ui/ui_layout.h"

namespace fl::test {

// Where an element lies on the canvas, whatever its rotation or scale.
inline CanvasRect OnCanvas(const UiNode& node) {
  const Vec2 corners[] = {
      node.rect.min, node.rect.max, {node.rect.min.x, node.rect.max.y}, {node.rect.max.x, node.rect.min.y}};
  CanvasRect out{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (const Vec2& c : corners) {
    const Vec2 p = node.toCanvas.Apply(c);
    out.min = {std::min(out.min.x, p.x), std::min(out.min.y, p.y)};
    out.max = {std::max(out.max.x, p.x), std::max(out.max.y, p.y)};
  }
  return out;
}

inline bool Overlap(const CanvasRect& a, const CanvasRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The laid-out rectangle of an object on the canvas; a zero one when it is not laid out.
inline CanvasRect OnCanvas(const UiFrame& frame, const SceneObject* object) {
  const UiNode* node = frame.Find(object);
  return node ? OnCanvas(*node) : CanvasRect{};
}

}  // namespace fl::test
