/*
 * Lets the player swap what is in hand. A Select method updates the held tool through Hold, deals
 * with the phone through the input manager, and ends in Close, whose shrink finally switches the
 * object off; the broom and roller choices stop short of closing when a phone was showing.
 */
#include "player/selector/selector.h"

#include "kit/messages.h"
#include "kit/services/player_input.h"
#include "kit/show.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "player/input/input_manager.h"
#include "player/selector/selector_pop.h"
#include "ui/audio_ui_source.h"

namespace fl {

void USelector::OnEnable() {
  PopIn(world(), rects, inType);
  PlayUiSound(OpenCloseClip, kSelectorOpenPitch, kSelectorVolume);
  Hide(ColorSelector);
}

void USelector::Close() {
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

// Hold(Broom) shows the broom and hides the roller.
void USelector::Hold(SceneObject* tool) const {
  SetShown(Broom, tool == Broom);
  SetShown(Roller, tool == Roller);
}

// No input manager, no phone or a hidden phone gives false, which lets the broom and roller
// choices go on to close the wheel.
bool USelector::PutPhoneAway() const {
  SceneObject* phone = inputs ? inputs->PhoneScreen() : nullptr;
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
  // The tool is taken before the phone check, so the early return still leaves the broom in hand.
  Hold(Broom);
  if (PutPhoneAway()) return;
  Disable();
}

void USelector::SelectRoller() {
  Hold(Roller);
  if (PutPhoneAway()) return;
  Close();
  Show(ColorSelector);
}

}  // namespace fl

using fl::USelector;

FL_REGISTER(USelector) {
  FL_FIELD(rects);
  FL_FIELD(inType);
  FL_FIELD(outType);
  FL_FIELD(OpenCloseClip);
  FL_FIELD(inputs);
  FL_FIELD(Broom);
  FL_FIELD(Roller);
  FL_FIELD(ColorSelector);
  FL_OP(SelectHand);
  FL_OP(SelectPhone);
  FL_OP(SelectBroom);
  FL_OP(SelectRoller);
  FL_OP(Disable);
  FL_OP(CompleteDisable);
}
