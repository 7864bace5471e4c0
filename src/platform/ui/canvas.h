#pragma once
// A screen-space UI root. Its tree is laid out on a canvas 1080 units along the screen's shorter
// side and as long as the shape makes the other: 1920 x 1080 on a 16:9 monitor, 1080 x 1920 on a
// phone held upright, 1440 x 1080 on a 4:3 tablet, 2560 x 1080 on an ultra-wide. A unit is the
// same share of the short side on every screen, so a text or a button is as easy to read and to
// touch on a phone as on a monitor; screens that need the width lay themselves out again for an
// upright or a narrow canvas (`ShapeLayout`).
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace fl {

inline constexpr float kReferenceWidth = 1920;
inline constexpr float kReferenceHeight = 1080;
inline constexpr float kReferenceShortSide = kReferenceHeight;

struct CanvasScale {
  float pixelsPerUnit = 1;                       // screen pixels per canvas unit
  Vec2 size{kReferenceWidth, kReferenceHeight};  // the canvas in canvas units
};
CanvasScale CanvasScaleFor(int pixelWidth, int pixelHeight);

class Canvas : public Component {
 public:
  int sortOrder = 0;  // canvases draw in increasing order; the last is on top
  ~Canvas() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The enabled canvases of every world, in the order they were made.
  static const std::vector<Canvas*>& Enabled();
};

// Fades and switches off a whole subtree.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;    // false: every button, slider and field below is not interactable
  bool blocksRaycasts = true;  // false: the subtree takes no pointer events
};

// Clips the drawing and the pointer of its children to its own rectangle.
class RectMask : public Component {};

}  // namespace fl
