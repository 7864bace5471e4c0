#pragma once
// A screen-space UI root. Its tree is laid out on the 1920 x 1080 reference canvas and scaled to
// the window so that the whole reference area always fits ("expand"): the scale is the smaller of
// width / 1920 and height / 1080, and the canvas grows past 1920 x 1080 along the longer side. On
// 16:9 the canvas is exactly the reference; on other shapes stretched anchors take up the extra
// room and centred panels stay whole.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace fl {

inline constexpr float kReferenceWidth = 1920;
inline constexpr float kReferenceHeight = 1080;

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
