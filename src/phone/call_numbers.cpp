#include "phone/call_numbers.h"

#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"

namespace fl {

void CallNumbers::ClickNumber(int _num) {
  if (_num < 0 || static_cast<size_t>(_num) >= numPositions.size() || !numPositions[static_cast<size_t>(_num)]) {
    Log("CallNumbers: there is no key " + std::to_string(_num));
    return;
  }
  if (!ClickEffect) return;
  MoveEffectTo(*numPositions[static_cast<size_t>(_num)]);
  ClickEffect->SetActive(true);
  ClickEffect->SetLocalScale({0, 0, 0});
  // A press during the last pop starts afresh; the old pop must not hide the new one.
  world().tweens().Cancel(pop_);
  SceneObject* effect = ClickEffect;
  pop_ = world()
             .tweens()
             .Scale(*effect, {1, 1, 1}, kPopSeconds)
             .SetOnComplete([effect] { effect->SetActive(false); })
             .id();
}

// Interface elements stand where their layout puts them, so the highlight takes over the key's
// place in the layout; anything else moves in the world.
void CallNumbers::MoveEffectTo(const SceneObject& key) const {
  if (key.rect() && ClickEffect->rect()) {
    if (ClickEffect->parent() != key.parent()) ClickEffect->SetParent(key.parent());
    RectTransform& effect = ClickEffect->EnsureRect();
    const RectTransform& place = *key.rect();
    effect.anchorMin = place.anchorMin;
    effect.anchorMax = place.anchorMax;
    effect.pivot = place.pivot;
    effect.anchoredPosition = place.anchoredPosition;
    return;
  }
  ClickEffect->SetPosition(key.position());
}

}  // namespace fl

using fl::CallNumbers;

FL_REGISTER(CallNumbers) {
  FL_FIELD(ClickEffect);
  FL_FIELD(numPositions);
  FL_OP(ClickNumber);
}
