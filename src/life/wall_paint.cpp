/*
 * Keeps the colour of one wall as an index into Colors, reads it from the preferences when enabled
 * and blends to a new one when a coat is bought. Action checks the index and the balance, takes
 * the money, starts the blend through SwitchColor and stores the choice. ColorState is the colour
 * a blend starts from and tempState the one it heads for; OnCompletePaint makes them equal.
 */
#include "life/wall_paint.h"

#include "kit/pref_keys.h"
#include "money/alerts.h"
#include "money/bank_phone.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"

namespace fl {
namespace {

constexpr int kAlertNoPaintMoney = 1;

}  // namespace

void WallPaint::OnEnable() {
  // The object's name is the key, so renaming a wall cuts it off from its saved colour.
  ColorState = keys::ReadInt(Prefs(), object().name(), 0);
  if (!Known(ColorState)) {
    Log("WallPaint: \"" + object().name() + "\" holds colour " + std::to_string(ColorState) + "; showing colour 0");
    ColorState = 0;
  }
  // Checked again because an empty table lacks even colour 0.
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
  BankPhone* bank = BankPhone::Instance();
  // A missing bank counts as too little money; a balance of exactly the price is enough.
  if (!bank || bank->Balance < kCoatPrice) {
    if (Alerts* alerts = Alerts::Instance()) alerts->SetAlert(kAlertNoPaintMoney);
    return;
  }
  bank->RemoveBalanceWithSound(kCoatPrice);
  SwitchColor(_color);
  Prefs().SetInt(object().name(), _color);
}

void WallPaint::SwitchColor(int _color) {
  if (!Known(_color) || !Known(ColorState)) return;
  // A coat still blending counts as on the wall: the next one starts from its colour.
  if (world().tweens().IsRunning(blend_)) {
    world().tweens().Cancel(blend_);
    // ColorState moves on by hand, as the blend that would have done it was cut short: going from
    // 0 to 2 and then choosing 4 blends from 2 to 4.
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
  c.Field("Colors", &WallPaint::Colors);
  c.Field("rends", &WallPaint::rends);
  c.Field("ColorState", &WallPaint::ColorState);
  c.Field("tempState", &WallPaint::tempState);
  c.Op("Action", &WallPaint::Action);
  c.Op("SwitchColor", &WallPaint::SwitchColor);
  c.Op("OnCompletePaint", &WallPaint::OnCompletePaint);
}
