/*
 * Keeps a wall's colour as an index into Colors and blends between entries. Action checks the
 * index, takes the payment, then starts the blend through SwitchColor and stores the choice.
 * ColorState is the colour the blend starts from and tempState the one it heads for; they meet in
 * OnCompletePaint.
 */
#include "life/chores/wall_paint.h"

#include "kit/pref_keys.h"
#include "kit/services/wallet.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"

namespace fl {

void WallPaint::OnEnable() {
  // The object's name is the key, so two walls sharing a name would share a colour.
  ColorState = keys::ReadInt(Prefs(), object().name(), 0);
  if (!Known(ColorState)) {
    Log("WallPaint: \"" + object().name() + "\" holds colour " + std::to_string(ColorState) + "; showing colour 0");
    ColorState = 0;
  }
  // Checked again because an empty table does not even have colour 0.
  if (Known(ColorState)) Show(Colors[static_cast<size_t>(ColorState)]);
}

void WallPaint::Show(const Color& color) const {
  for (Renderer* rend : rends) {
    if (rend) rend->SetColor(color);
  }
}

// A colour the table lacks is never charged for.
void WallPaint::Action(int _color) {
  if (!Known(_color)) {
    Log("WallPaint: there is no colour " + std::to_string(_color));
    return;
  }
  // A refused payment leaves both the wall and the stored index as they were.
  if (!SpendAtBank(kCoatPrice, Afford::kPriceUpToBalance)) return;
  SwitchColor(_color);
  Prefs().SetInt(object().name(), _color);
}

void WallPaint::SwitchColor(int _color) {
  if (!Known(_color) || !Known(ColorState)) return;
  // A coat still blending counts as on the wall: the next one starts from its colour.
  if (world().tweens().IsRunning(blend_)) {
    world().tweens().Cancel(blend_);
    // Must come before tempState is overwritten. Asked for 4 while blending from 0 to 2, the wall
    // takes 2 as its start and blends from 2 to 4.
    ColorState = tempState;
  }
  tempState = _color;
  blend_ = world()
               .tweens()
               .Value(&object(), Colors[static_cast<size_t>(ColorState)], Colors[static_cast<size_t>(_color)],
                      kBlendSeconds, [this](const Color& c) { Show(c); })
               .SetOnComplete([this] { OnCompletePaint(); })
               .id();
}

void WallPaint::OnCompletePaint() { ColorState = tempState; }

}  // namespace fl

using fl::WallPaint;

FL_REGISTER(WallPaint) {
  FL_FIELD(Colors);
  FL_FIELD(rends);
  FL_FIELD(ColorState);
  FL_FIELD(tempState);
  FL_OP(Action);
  FL_OP(SwitchColor);
  FL_OP(OnCompletePaint);
}
