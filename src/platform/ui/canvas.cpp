#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/core/reflection.h"
#include "platform/ui/ui_events.h"

namespace fl {

CanvasScale CanvasScaleFor(int pixelWidth, int pixelHeight) {
  const float w = static_cast<float>(std::max(1, pixelWidth));
  const float h = static_cast<float>(std::max(1, pixelHeight));
  const float scale = std::min(w / kReferenceWidth, h / kReferenceHeight);
  return {scale, {w / scale, h / scale}};
}

void Canvas::Awake() { InstallUi(world()); }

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
