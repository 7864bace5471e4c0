#include "careers/zorarezar/zorarezar_clicker.h"

#include <algorithm>

#include "careers/zorarezar/zorarezar.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/input/input_action_asset.h"
#include "ui/audio_ui_source.h"

namespace fl {
namespace {

constexpr float kTapPitchLow = 0.9f;
constexpr float kTapPitchRise = 0.6f;
constexpr float kTapVolume = 0.8f;

// The keys that tap besides the pointer: the game's action key and a controller's use button.
std::unique_ptr<InputActionAsset> ZoraRezarTapActions() {
  auto asset = std::make_unique<InputActionAsset>("ZoraRezarTaps");
  asset->AddActionMap("ZoraRezar")
      .AddAction("Action", InputActionType::Button, InputControlType::Button)
      .AddBinding("<Keyboard>/e")
      .AddBinding("<Gamepad>/buttonWest");
  return asset;
}

}  // namespace

ZoraRezarClicker::ZoraRezarClicker() = default;
ZoraRezarClicker::~ZoraRezarClicker() = default;

void ZoraRezarClicker::Awake() {
  taps_ = ZoraRezarTapActions();
  taps_->FindAction("Action")->performed.Add([this](const InputCallbackContext&) { Click(); });
}

void ZoraRezarClicker::OnEnable() {
  CurrentScale = 0;
  ShowScale();
  if (taps_) taps_->Enable();
}

void ZoraRezarClicker::OnDisable() {
  if (taps_) taps_->Disable();
}

// The fill never drops below empty: a long frame or a pause between taps takes away at most
// what was there, so the next tap always counts in full.
void ZoraRezarClicker::Update() {
  if (CurrentScale > 0) CurrentScale = std::max(0.0f, CurrentScale - DiScaleSpeed * time().deltaTime);
  ShowScale();
}

void ZoraRezarClicker::Click() {
  if (!isActiveAndEnabled()) return;
  CurrentScale += kTapFill;
  PlayUiSound(tapClip, kTapPitchLow + kTapPitchRise * std::min(CurrentScale, 1.0f), kTapVolume);
  ShowScale();
  if (CurrentScale >= 1 && ts) ts->Create();
}

void ZoraRezarClicker::ShowScale() const {
  if (BlueCircle) BlueCircle->SetLocalScale({CurrentScale, CurrentScale, 1});
}

}  // namespace fl

using fl::ZoraRezarClicker;

FL_REGISTER(ZoraRezarClicker) {
  FL_FIELD(ts);
  FL_FIELD(BlueCircle);
  FL_FIELD(DiScaleSpeed);
  FL_FIELD(CurrentScale);
  FL_FIELD(tapClip);
  FL_OP(Click);
}
