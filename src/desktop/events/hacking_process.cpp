/*
 * Plays one timed attack as a chain of routines. Begin resets the two counters and starts
 * Launching, which swaps the opening panels and then hands over to Timer; Timer counts down,
 * judges the clicks, shows a result and switches the object off. Clicks and Time are the state
 * they share: Click raises Clicks independently of the routines, and Timer reads it once, when the
 * time has run out.
 */
#include "desktop/events/hacking_process.h"

#include <string>

#include "kit/label_text.h"
#include "kit/services/wallet.h"
#include "kit/show.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/reflection.h"
#include "platform/ui/label.h"
#include "ui/audio_ui_source.h"

namespace fl {
namespace {

constexpr double kFirstPanelSeconds = 1;
constexpr double kSecondPanelSeconds = 0.6;
constexpr double kResultSeconds = 5;
constexpr float kLostPitch = 0.9f;
constexpr float kBlockedPitch = 1.5f;

}  // namespace

void HackingProcess::Begin() {
  object().SetActive(false);  // a screen left up restarts rather than run two attacks
  object().SetActive(true);
  Clicks = 0;
  ShowClicks();
  Time = kSeconds;
  ShowTime();
  StartRoutine(Launching());
  PlayUiSound(LaunchClip, 1, 1);
}

Routine HackingProcess::Launching() {
  Show(StartPart1);
  Hide(StartPart2);
  Hide(Part3Results);
  co_await WaitRealSeconds(kFirstPanelSeconds);
  Hide(StartPart1);
  Show(StartPart2);
  co_await WaitRealSeconds(kSecondPanelSeconds);
  StartRoutine(Timer());
}

Routine HackingProcess::Timer() {
  while (Time > 0) {
    // The count drops before the wait, so from 10 the label reads 9 at once and 0 through the last
    // second; that still makes ten one-second waits.
    --Time;
    ShowTime();
    co_await WaitRealSeconds(1);
    co_await WaitFrame();
  }
  Time = 0;
  ShowTime();
  // An equality, not a threshold: 49 loses, and a 51st press before this check undoes a block
  // already reached.
  if (Clicks == kBlockingClicks) {
    SetFailureHack();
  } else {
    SetSuccessHack();
  }
  co_await WaitRealSeconds(kResultSeconds);
  object().SetActive(false);
}

void HackingProcess::Click() {
  ++Clicks;
  ShowClicks();
}

void HackingProcess::SetSuccessHack() {
  ShowResult(true);
  if (Wallet* wallet = Wallet::Instance()) wallet->ResetBalance();
  // Both endings share EndClip and differ in sound by the pitch alone.
  PlayUiSound(EndClip, kLostPitch, 1);
}

void HackingProcess::SetFailureHack() {
  ShowResult(false);
  PlayUiSound(EndClip, kBlockedPitch, 1);
}

void HackingProcess::ShowResult(bool hackerWon) const {
  Show(Part3Results);
  Hide(StartPart1);
  Hide(StartPart2);
  SetShown(HackerSuccess, hackerWon);
  SetShown(HackerFailure, !hackerWon);
}

void HackingProcess::ShowClicks() const { WriteLabel(ClicksText, std::to_string(Clicks)); }

void HackingProcess::ShowTime() const {
  for (Label* label : TimeText) WriteLabel(label, std::to_string(Time));
}

}  // namespace fl

using fl::HackingProcess;

FL_REGISTER(HackingProcess) {
  FL_FIELD(StartPart1);
  FL_FIELD(StartPart2);
  FL_FIELD(Part3Results);
  FL_FIELD(Clicks);
  FL_FIELD(ClicksText);
  FL_FIELD(Time);
  FL_FIELD(TimeText);
  FL_FIELD(LaunchClip);
  FL_FIELD(EndClip);
  FL_FIELD(HackerSuccess);
  FL_FIELD(HackerFailure);
  FL_OP(Begin);
  FL_OP(Click);
  FL_OP(SetSuccessHack);
  FL_OP(SetFailureHack);
}
