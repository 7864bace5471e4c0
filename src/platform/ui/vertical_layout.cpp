/*
 * Stacks active children downwards by writing their rect transforms, which the layout walk then
 * resolves. Arrange settles nested layouts first, then its own height, then each child's place.
 * Child heights are read from sizeDelta.y and left alone; anchors and positions are overwritten on
 * each new pass.
 */
#include "platform/ui/vertical_layout.h"

#include "platform/core/object.h"
#include "platform/core/reflection.h"

namespace fl {
namespace {

float HeightOf(const SceneObject& child) {
  const RectTransform* r = child.rect();
  return r ? r->sizeDelta.y : 0;
}

}  // namespace

float VerticalLayout::ContentHeight() const {
  float total = padding.top + padding.bottom;
  int count = 0;
  for (const auto& child : object().children()) {
    if (!child->activeSelf() || child->destroyed()) continue;
    total += HeightOf(*child);
    ++count;
  }
  // Gaps fall only between children: heights 30 and 50, spacing 10 and padding 5 above and below
  // make 100.
  if (count > 1) total += spacing * static_cast<float>(count - 1);
  return total;
}

void VerticalLayout::Arrange(uint64_t pass) {
  if (pass_ == pass) return;
  pass_ = pass;
  // Nested layouts go first because fitting may change their heights, which ContentHeight adds up
  // below.
  for (const auto& child : object().children()) {
    if (!child->activeSelf() || child->destroyed()) continue;
    if (auto* nested = child->GetComponent<VerticalLayout>(); nested && nested->enabled()) nested->Arrange(pass);
  }
  RectTransform& own = object().EnsureRect();
  const float height = ContentHeight();
  float start = padding.top;
  // With split vertical anchors sizeDelta.y is relative to the parent's height, so it is neither
  // set nor read as a height here.
  if (fitHeight && own.anchorMin.y == own.anchorMax.y) {
    own.sizeDelta.y = height;
  } else if (!fitHeight && own.anchorMin.y == own.anchorMax.y) {
    start += (own.sizeDelta.y - height) * VerticalOf(childAlignment);
  }
  const TextAlign across = HorizontalOf(childAlignment);
  float y = start;
  for (const auto& owned : object().children()) {
    SceneObject& child = *owned;
    if (!child.activeSelf() || child.destroyed()) continue;
    RectTransform& r = child.EnsureRect();
    const float h = HeightOf(child);
    r.anchorMin.y = r.anchorMax.y = 1;
    // Positions run down from the parent's top edge. At y 10, a child 40 high with pivot 0.5 sits
    // at -30, its top at -10.
    r.anchoredPosition.y = -y - (1 - r.pivot.y) * h;
    if (childControlWidth) {
      r.anchorMin.x = 0;
      r.anchorMax.x = 1;
      r.sizeDelta.x = -(padding.left + padding.right);
      // With padding 10 left and 30 right in a width of 200, a centred pivot lands at 90 and the
      // child spans 10 to 170.
      r.anchoredPosition.x = padding.left - r.pivot.x * (padding.left + padding.right);
    } else {
      const float w = r.sizeDelta.x;
      if (across == TextAlign::Left) {
        r.anchorMin.x = r.anchorMax.x = 0;
        r.anchoredPosition.x = padding.left + r.pivot.x * w;
      } else if (across == TextAlign::Center) {
        r.anchorMin.x = r.anchorMax.x = 0.5f;
        r.anchoredPosition.x = (padding.left - padding.right) * 0.5f + (r.pivot.x - 0.5f) * w;
      } else {
        r.anchorMin.x = r.anchorMax.x = 1;
        r.anchoredPosition.x = -padding.right - (1 - r.pivot.x) * w;
      }
    }
    y += h + spacing;
  }
}

}  // namespace fl

using fl::VerticalLayout;

FL_REGISTER(VerticalLayout) {
  FL_FIELD(spacing);
  FL_FIELD(childControlWidth);
  FL_FIELD(fitHeight);
}
