/*
 * Runs the tool wheel: enabling the object pops its buttons up, a choice settles which tool is
 * held and what becomes of the phone, and closing shrinks the buttons before the object goes off.
 * When a phone had to be sent away, the broom and roller choices return without closing the wheel
 * themselves.
 */
#include "player/selector.h"

#include "kit/messages.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "player/input_manager.h"
#include "player/selector_pop.h"
#include "ui/audio_ui_source.h"

namespace fl {

void USelector::OnEnable() {
  PopIn(world(), rects, inType);
  PlayUiSound(OpenCloseClip, kSelectorOpenPitch, kSelectorVolume);
  if (ColorSelector) ColorSelector->SetActive(false);
}

void USelector::Close() {
  // Switching off waits for the shrink to end, or the buttons would vanish at once. The lambda
  // holds `this`, so the component has to outlive the tween.
  PopOut(world(), rects, outType, [this] { CompleteDisable(); });
}

// Closed without a choice, the wheel hands the player the on-screen controls back, as the
// hand and the broom do: otherwise a touch player could no longer walk.
void USelector::Disable() {
  Close();
  PlayUiSound(OpenCloseClip, kSelectorClosePitch, kSelectorVolume);
  ShowOnScreenControls(true);
}

void USelector::CompleteDisable() { object().SetActive(false); }

// A null tool hides both, since a field that passed its own check cannot equal null.
void USelector::Hold(SceneObject* tool) const {
  if (Broom) Broom->SetActive(tool == Broom);
  if (Roller) Roller->SetActive(tool == Roller);
}

bool USelector::PutPhoneAway() const {
  SceneObject* phone = inputs ? inputs->_PhoneObject : nullptr;
  if (!phone || !phone->activeInHierarchy()) return false;
  phone->SendMessage(msg::kOnClose);
  return true;
}

void USelector::SelectHand() {
  Hold(nullptr);
  PutPhoneAway();
  Disable();
}

void USelector::SelectPhone() {
  if (inputs) inputs->Phone();
  Hold(nullptr);
  Disable();
}

void USelector::SelectBroom() {
  Hold(Broom);
  if (PutPhoneAway()) return;
  Disable();
}

void USelector::SelectRoller() {
  Hold(Roller);
  if (PutPhoneAway()) return;
  // Close rather than Disable: the picker comes next, and RollerColor::CompleteDisable hands back
  // the on-screen controls.
  Close();
  if (ColorSelector) ColorSelector->SetActive(true);
}

}  // namespace fl

using fl::USelector;

FL_REGISTER(USelector) {
  c.Field("rects", &USelector::rects);
  c.Field("inType", &USelector::inType);
  c.Field("outType", &USelector::outType);
  c.Field("OpenCloseClip", &USelector::OpenCloseClip);
  c.Field("inputs", &USelector::inputs);
  c.Field("Broom", &USelector::Broom);
  c.Field("Roller", &USelector::Roller);
  c.Field("ColorSelector", &USelector::ColorSelector);
  c.Op("SelectHand", &USelector::SelectHand);
  c.Op("SelectPhone", &USelector::SelectPhone);
  c.Op("SelectBroom", &USelector::SelectBroom);
  c.Op("SelectRoller", &USelector::SelectRoller);
  c.Op("Disable", &USelector::Disable);
  c.Op("CompleteDisable", &USelector::CompleteDisable);
}
