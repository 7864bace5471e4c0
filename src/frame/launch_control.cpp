/*
 * Start waits three real seconds in a routine and then reveals the continue button, while Update
 * sets the virtual pointer anew each frame from whether the loading screen is visible.
 */
#include "frame/launch_control.h"

#include "kit/controller_pointer.h"
#include "kit/show.h"
#include "platform/core/reflection.h"
#include "platform/ui/virtual_pointer.h"

namespace fl {
namespace {

constexpr double kContinueDelay = 3;  // real seconds

}  // namespace

void LaunchControl::Awake() { UseControllerPointer(world(), true); }

void LaunchControl::Start() { StartRoutine(RevealContinue()); }

void LaunchControl::Update() {
  // A null loading screen counts as not shown, so the pointer stays on.
  SetVirtualPointerOn(world(), !(LoadingStartScreen && LoadingStartScreen->activeInHierarchy()));
}

void LaunchControl::OnDisable() { SetVirtualPointerOn(world(), false); }

Routine LaunchControl::RevealContinue() {
  co_await WaitRealSeconds(kContinueDelay);
  Show(ContinueButton);
}

void LaunchControl::LoadMenu() { Show(LoadingStartScreen); }

}  // namespace fl

using fl::LaunchControl;

FL_REGISTER(LaunchControl) {
  FL_FIELD(ContinueButton);
  FL_FIELD(LoadingStartScreen);
  FL_OP(LoadMenu);
}
