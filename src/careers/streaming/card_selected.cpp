/*
 * Moves the stream card through its states. CardOpen, OpenStart and OpenStop turn it over, each
 * started by the end of the tween before it. Clicks, pushes and drags all swipe through MoveCard,
 * and CompleteMove then reports the side to the process and brings the card back. Whether
 * CardBlocked is active tells face down from face up; isMoving shuts out input during the flight,
 * and MoveRated spaces the swipes.
 */
#include "careers/streaming/card_selected.h"

#include <algorithm>
#include <cmath>

#include "careers/streaming/darezido_streaming_process.h"
#include "kit/services/player_input.h"
#include "kit/show.h"
#include "platform/core/reflection.h"
#include "platform/input/input_action.h"
#include "platform/input/input_action_asset.h"
#include "ui/audio_ui_source.h"

namespace fl {
namespace {

// The swipe the arrow keys and a controller's stick give, -1 (red) to 1 (green).
float SwipePush() {
  const PlayerInput* input = PlayerInput::Instance();
  const InputAction* swipe = input ? input->FindAction("Swipe") : nullptr;
  return swipe && swipe->enabled() ? swipe->ReadValue<float>() : 0.0f;
}

constexpr float kFlipScale = 1.15f;

}  // namespace

// A card without a CardBlocked object counts as face up.
bool CardSelected::FaceUp() const { return !(CardBlocked && CardBlocked->activeSelf()); }

float CardSelected::CardX() const { return cardRect && cardRect->rect() ? cardRect->rect()->anchoredPosition.x : 0; }

void CardSelected::OnEnable() {
  Show(CardBlocked);
  Show(RequireImageScreen);
  MoveRated = false;
  isMoving = false;
  push_ = 0;
  if (cardRect) {
    // A tween left from the last time would go on moving the card after the reset below.
    world().tweens().Cancel(cardRect);
    cardRect->SetLocalScale({1, 1, 1});
    cardRect->SetLocalEulerAngles({0, 0, 0});
    if (StartPosition && StartPosition->rect()) {
      cardRect->EnsureRect().anchoredPosition = StartPosition->rect()->anchoredPosition;
    }
  }
}

void CardSelected::Update() {
  const float push = SwipePush();
  // Only the frame that crosses the threshold counts: 0.2 then 0.7 fires, 0.7 then 0.9 does not,
  // so a held stick must drop below 0.5 before it can swipe again.
  const bool pushed = std::fabs(push) >= kPushToSwipe && std::fabs(push_) < kPushToSwipe;
  push_ = push;
  if (!pushed) return;
  // Without a pointer the first push turns the card over; later ones swipe it.
  if (!FaceUp()) {
    CardOpen();
  } else {
    MoveCard(push > 0 ? "Green" : "Red");
  }
}

void CardSelected::PointerEnter(float _value) {
  if (!FaceUp() || isMoving || !cardRect) return;
  PlayUiSound(EnterClip, 3, 0.25f);
  world().tweens().MoveX(*cardRect, _value, kTiltSeconds);
}

void CardSelected::PointerExit() {
  if (!FaceUp() || isMoving || !cardRect) return;
  world().tweens().MoveX(*cardRect, 0, kTiltSeconds);
}

void CardSelected::CardOpen() {
  if (FaceUp() || !cardRect) return;
  world().tweens().Scale(*cardRect, {kFlipScale, kFlipScale, kFlipScale}, 0.15f).SetOnComplete([this] { OpenStart(); });
  PlayUiSound(RotateClip, 1.5f, 1.5f);
  if (process) process->RandomizeCard();
  Hide(RequireImageScreen);
}

void CardSelected::OpenStart() {
  if (cardRect) world().tweens().Rotate(*cardRect, {0, 90, 0}, 0.1f).SetOnComplete([this] { OpenStop(); });
}

void CardSelected::OpenStop() {
  // The card is edge-on at 90 degrees, so the cover goes unseen. From here on FaceUp is true and
  // swipes are taken.
  Hide(CardBlocked);
  if (!cardRect) return;
  world().tweens().Rotate(*cardRect, {0, 0, 0}, 0.1f);
  world().tweens().Scale(*cardRect, {1, 1, 1}, 0.15f);
}

void CardSelected::MoveCard(std::string _side) {
  if (MoveRated) return;
  // The guard starts before the checks below, so a call they turn down still uses up the second.
  StartRoutine(MoveDelayed());
  Side = _side;
  if (!FaceUp() || isMoving || !cardRect) return;
  isMoving = true;
  const bool green = Side == "Green";
  // Ends any lean or spring-back that would pull against the flight.
  world().tweens().Cancel(cardRect);
  world().tweens().MoveX(*cardRect, green ? kFlyTo : -kFlyTo, kSwipeSeconds).SetEase(inType).SetOnComplete([this] {
    CompleteMove();
  });
  // The pulse waits 0.3 s, the length of the flight, and so starts as the card arrives.
  if (SceneObject* target = green ? GreenSide : RedSide) {
    world().tweens().Scale(*target, {1.03f, 1.03f, 1}, 0.06f).SetDelay(0.3f).SetLoopPingPong(1);
  }
}

Routine CardSelected::MoveDelayed() {
  MoveRated = true;
  co_await WaitRealSeconds(kSwipeGuardSeconds);
  MoveRated = false;
}

void CardSelected::CompleteMove() {
  if (cardRect) {
    // Shrunk to nothing first, so the jump back to the start is not seen.
    cardRect->SetLocalScale({0, 0, 0});
    if (StartPosition && StartPosition->rect()) {
      cardRect->EnsureRect().anchoredPosition = StartPosition->rect()->anchoredPosition;
    }
    world().tweens().Scale(*cardRect, {1, 1, 1}, 0.1f);
  }
  isMoving = false;
  if (process) {
    // The side is judged before RandomizeCard is called, while the swiped card is still the
    // current one.
    process->CardSelect(Side);
    process->RandomizeCard();
  }
}

void CardSelected::DragBy(float dx) {
  if (!FaceUp() || isMoving || !cardRect) return;
  world().tweens().Cancel(cardRect);
  RectTransform& rect = cardRect->EnsureRect();
  // The drag cannot pass the point a swipe flies to: from 480, a step of 50 ends at 500.
  rect.anchoredPosition.x = std::clamp(rect.anchoredPosition.x + dx, -kFlyTo, kFlyTo);
}

void CardSelected::DragEnd() {
  if (!FaceUp() || isMoving || !cardRect) return;
  const float x = CardX();
  // MoveCard sets isMoving only when it takes the swipe, and the test below relies on that.
  if (std::fabs(x) >= kDragToSwipe) MoveCard(x > 0 ? "Green" : "Red");
  // A drag too short, or one inside the second after a swipe, lets the card spring back.
  if (!isMoving) world().tweens().MoveX(*cardRect, 0, kTiltSeconds);
}

}  // namespace fl

using fl::CardSelected;

FL_REGISTER(CardSelected) {
  FL_FIELD(RequireImageScreen);
  FL_FIELD(cardRect);
  FL_FIELD(StartPosition);
  FL_FIELD(GreenSide);
  FL_FIELD(RedSide);
  FL_FIELD(CardBlocked);
  FL_FIELD(isMoving);
  FL_FIELD(MoveRated);
  FL_FIELD(Side);
  FL_OP(PointerEnter);
  FL_OP(PointerExit);
  FL_OP(CardOpen);
  FL_OP(MoveCard);
  FL_OP(OpenStart);
  FL_OP(OpenStop);
  FL_OP(CompleteMove);
}
