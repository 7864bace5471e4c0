#pragma once
// Where every UI element of a world is this frame: rect transforms resolved against their
// parents down from each canvas, in drawing order (canvases by sort order, then the tree:
// parents before children, siblings in order).
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/canvas.h"

namespace fl {

class SceneObject;
class World;

// A 2D affine map: p -> origin + x * p.x + y * p.y.
struct Affine2 {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};
  Vec2 Apply(const Vec2& p) const { return origin + x * p.x + y * p.y; }
  Affine2 Then(const Affine2& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.origin)};
  }
  // False when the map squashes everything flat (a zero scale).
  bool Invert(const Vec2& p, Vec2& out) const;
  bool AxisAligned() const { return x.y == 0 && y.x == 0; }
};

struct CanvasRect {
  Vec2 min{0, 0}, max{0, 0};
  bool Contains(const Vec2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) * 0.5f; }
};

struct UiNode {
  SceneObject* object = nullptr;
  Affine2 toCanvas;  // the element's own space (its pivot at the origin) to the canvas
  CanvasRect rect;   // its rectangle in its own space
  int clip = -1;     // index into UiFrame::clips, or -1
  float alpha = 1;   // product of the canvas groups above
  bool interactable = true;
  bool blocksRaycasts = true;
  bool takesPointer = false;  // some enabled component of it takes the pointer
  int canvas = 0;
  int parent = -1;  // index of the parent element, -1 for a canvas root

  Vec2 CentreOnCanvas() const { return toCanvas.Apply(rect.centre()); }
  bool Contains(const Vec2& canvasPoint) const;
};

struct UiFrame {
  CanvasScale scale;
  std::vector<UiNode> nodes;
  std::vector<CanvasRect> clips;  // canvas space, axis aligned

  const UiNode* Find(const SceneObject* object) const;
  // The topmost element that takes the pointer at p (respecting clips and canvas groups).
  const UiNode* HitTest(const Vec2& p) const;
};

// Resolves an element's rect transform inside its parent's rectangle: the map from its own space
// to the parent's and its rectangle in its own space. An object without a rect transform fills
// its parent.
void ResolveRect(const SceneObject& object, const CanvasRect& parent, Affine2& local, CanvasRect& rect);

// Lays out every active canvas of the world for its current screen (arranging layout groups and
// keeping scroll views in range on the way).
void LayOutUi(World& world, UiFrame& frame);
UiFrame LayOutUi(World& world);
// How many layouts have been made so far, in every world: a drawn frame adds one.
uint64_t UiLayoutsMade();

}  // namespace fl
