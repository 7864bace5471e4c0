/*
 * Fades the dirt image towards its clean colour a step per frame of rubbing, and closes the screen
 * once the two match. Opening starts a delayed tween that brings the dirt back; until it ends,
 * Wash does nothing. The dirt's own colour is the only record of progress, and washed_ stops
 * further steps once the match is found. Both a finished and a cancelled wash end in
 * OnCompleteClosing, which leaves the image clean for the next opening.
 */
#include "life/chores/washing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kit/services/player_input.h"
#include "kit/show.h"
#include "kit/timed_task.h"
#include "life/needs.h"
#include "life/task_screen.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "ui/audio_ui_source.h"

namespace fl {
namespace {

constexpr float kDirtDelay = 0.25f;  // a reopened screen shows the clean colour this long
constexpr float kDirtFade = 0.1f;
constexpr float kSpongePressed = 0.85f;
constexpr float kSpongeSeconds = 0.03f;
constexpr float kSpongePitch = 0.95f;

using Bytes = std::array<int, 4>;

// Clamps and rounds to whole units from 0 to 255, so colours can be compared exactly rather than
// as floats.
Bytes ToBytes(const Color& c) {
  auto byte = [](float v) { return static_cast<int>(std::lround(Clamp01(v) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace

Color Washing::WashStep(const Color& current, const Color& clear, float deltaTime) {
  const Bytes from = ToBytes(current);
  const Bytes to = ToBytes(clear);
  // Capped at 1, so a long frame lands on the clean colour and does not overshoot it.
  const float t = Clamp01(deltaTime * kRubRate);
  Bytes next{};
  for (size_t i = 0; i < next.size(); ++i) {
    // The cast drops the fraction. With a frame of 0.02 s the share is 0.015: alpha 255 going to 0
    // becomes 251.175, kept as 251, and a last 1 becomes 0.985, kept as 0. Rounding to nearest
    // would hold that 1 for good.
    next[i] = static_cast<int>(static_cast<float>(from[i]) + static_cast<float>(to[i] - from[i]) * t);
  }
  return Color::FromBytes(next[0], next[1], next[2], next[3]);
}

void Washing::SetDirtColor(const Color& color) const {
  if (Dirt) Dirt->color = color;
}

void Washing::OnEnable() {
  washed_ = false;
  TweenSystem& tweens = world().tweens();
  tweens.Cancel(dirtTween_);
  // Starts from the colour on show, so reopening does not jump. The dirt is fully back 0.35 game
  // seconds after opening.
  const Color from = Dirt ? Dirt->color : DirtColor;
  dirtTween_ = tweens.Value(&object(), from, DirtColor, kDirtFade, [this](const Color& c) { SetDirtColor(c); })
                   .SetDelay(kDirtDelay)
                   .id();
  screenTween_ = GrowTaskScreen(*this, inType);
  Show(sponge);
  FollowPointer(sponge, input);
}

void Washing::Update() { FollowPointer(sponge, input); }

// Nothing washes before the dirt has come back, nor after this opening's wash is done: the
// clean colour the screen opens with, or keeps while it closes, is no wash of the player's.
void Washing::Wash() {
  if (!Dirt || washed_ || world().tweens().IsRunning(dirtTween_)) return;
  SetDirtColor(WashStep(Dirt->color, ClearColor, time().deltaTime));
  // Compared after the step, so the frame that removes the last unit also closes the screen.
  if (ToBytes(Dirt->color) == ToBytes(ClearColor)) OnClose();
}

void Washing::SpongeDown() {
  if (!sponge) return;
  // A quick tap can lift the sponge before the press has finished; cancelling first keeps two
  // scalings from pulling at it together.
  world().tweens().Cancel(spongeTween_);
  spongeTween_ = world().tweens().Scale(*sponge, {kSpongePressed, kSpongePressed, 1}, kSpongeSeconds).id();
}

void Washing::SpongeUp() {
  if (!sponge) return;
  world().tweens().Cancel(spongeTween_);
  spongeTween_ = world().tweens().Scale(*sponge, {1, 1, 1}, kSpongeSeconds).id();
}

void Washing::WashSound() {
  if (AudioUISource* player = AudioUISource::Instance()) player->PlayClickSound(spongeSound, kSpongePitch);
}

void Washing::OnClose() {
  // Set first, since the screen lingers with the dirt already clean and a further rub would match
  // again and credit a second shower.
  washed_ = true;
  TimedTask::MarkDone(&object());
  if (Needs* needs = Needs::Instance()) needs->TakeShower(kFreshness);
  screenTween_ =
      ShrinkTaskScreen(*this, screenTween_, outType, kTaskDoneLingerSeconds, [this] { OnCompleteClosing(); });
  Hide(sponge);
}

void Washing::OnCompleteClosing() {
  object().SetActive(false);
  // A cancel soon after opening can get here with the dirt's return still pending; left running,
  // it would paint over the clean colour set next.
  world().tweens().Cancel(dirtTween_);
  SetDirtColor(ClearColor);
}

void Washing::Cancel() {
  screenTween_ = ShrinkTaskScreen(*this, screenTween_, outType, 0, [this] { OnCompleteClosing(); });
}

}  // namespace fl

using fl::Washing;

FL_REGISTER(Washing) {
  FL_FIELD(Dirt);
  FL_FIELD(DirtColor);
  FL_FIELD(ClearColor);
  FL_FIELD(spongeSound);
  FL_FIELD(inType);
  FL_FIELD(outType);
  FL_FIELD(sponge);
  FL_FIELD(input);
  FL_OP(Wash);
  FL_OP(SpongeDown);
  FL_OP(SpongeUp);
  FL_OP(WashSound);
  FL_OP(OnClose);
  FL_OP(OnCompleteClosing);
  FL_OP(Cancel);
}
