/*
 * Shows the colour choices and applies the one picked. A valid index goes to the roller's tint and
 * to the controller, then the buttons shrink; the end of the shrink switches the panel off and
 * returns the on-screen controls, so a choice and a dismissal share one ending.
 */
#include "player/selector/roller_color.h"

#include "kit/services/player_input.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/render/renderer.h"
#include "player/controller.h"
#include "player/selector/selector_pop.h"
#include "ui/audio_ui_source.h"

namespace fl {
namespace {

constexpr float kSelectPitch = 2;

}  // namespace

void RollerColor::OnEnable() {
  PopIn(world(), rects, inType);
  PlayUiSound(OpenCloseClip, kSelectorOpenPitch, kSelectorVolume);
  Tint(0);
}

// A missing renderer or an index outside the table leaves the tint as it was, so the Tint(0) on
// opening copes with an empty table.
void RollerColor::Tint(int index) const {
  if (rend && index >= 0 && static_cast<size_t>(index) < _colors.size())
    rend->SetColor(_colors[static_cast<size_t>(index)]);
}

void RollerColor::Close() {
  PopOut(world(), rects, outType, [this] { CompleteDisable(); });
}

void RollerColor::SelectColor(int _value) {
  if (_value < 0 || static_cast<size_t>(_value) >= _colors.size()) {
    Log("RollerColor: there is no colour " + std::to_string(_value));
    return;
  }
  Tint(_value);
  if (controller) controller->RollerCollorState = _value;
  PlayUiSound(SelecClip, kSelectPitch, 1);
  Close();
}

void RollerColor::Disable() {
  Close();
  PlayUiSound(OpenCloseClip, kSelectorClosePitch, kSelectorVolume);
}

// Runs once for each non-null button, so both calls must bear repeating.
void RollerColor::CompleteDisable() {
  object().SetActive(false);
  ShowOnScreenControls(true);
}

}  // namespace fl

using fl::RollerColor;

FL_REGISTER(RollerColor) {
  FL_FIELD(_colors);
  FL_FIELD(rend);
  FL_FIELD(controller);
  FL_FIELD(rects);
  FL_FIELD(inType);
  FL_FIELD(outType);
  FL_FIELD(OpenCloseClip);
  FL_FIELD(SelecClip);
  FL_OP(SelectColor);
  FL_OP(Disable);
  FL_OP(CompleteDisable);
}
