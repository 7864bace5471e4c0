/*
 * Converts a screen's pixel size into canvas units and keeps one shared list of enabled canvases,
 * which they join and leave through their enable and disable calls.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/core/enabled_list.h"
#include "platform/core/reflection.h"
#include "platform/ui/ui_events.h"

namespace fl {

CanvasScale CanvasScaleFor(int pixelWidth, int pixelHeight) {
  // At least one pixel, so a zero-sized window cannot cause a division by zero. For 1280 x 720 the
  // scale is 720 / 1080, about 0.667, and the canvas 1920 x 1080.
  const float w = static_cast<float>(std::max(1, pixelWidth));
  const float h = static_cast<float>(std::max(1, pixelHeight));
  const float scale = std::min(w, h) / kReferenceShortSide;
  return {scale, {w / scale, h / scale}};
}

namespace {

EnabledList<Canvas>& EnabledCanvases() {
  static EnabledList<Canvas> canvases;
  return canvases;
}

}  // namespace

// Leaves here too, so no pointer to a destroyed canvas stays listed.
Canvas::~Canvas() { EnabledCanvases().Leave(*this); }

void Canvas::Awake() { InstallUi(world()); }

void Canvas::OnEnable() { EnabledCanvases().Join(*this); }

void Canvas::OnDisable() { EnabledCanvases().Leave(*this); }

const std::vector<Canvas*>& Canvas::Enabled() { return EnabledCanvases().members(); }

}  // namespace fl

using fl::Canvas;
using fl::CanvasGroup;
using fl::RectMask;

FL_REGISTER(Canvas) { FL_FIELD(sortOrder); }

FL_REGISTER(CanvasGroup) {
  FL_FIELD(alpha);
  FL_FIELD(interactable);
  FL_FIELD(blocksRaycasts);
}

FL_REGISTER(RectMask) {}
