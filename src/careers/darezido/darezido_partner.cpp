/*
 * Runs the partner page: enabling it refreshes the screen choice, the requirement marks and the
 * revenue gauge, and the two buttons lead to JoinPartner and WithdrawRevenue. The figures are read
 * from the channel at each call and not copied here, so after changing the channel a method must
 * call the matching Check method to bring the page up to date.
 */
#include "careers/darezido/darezido_partner.h"

#include "careers/darezido/darezido.h"
#include "kit/show.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/number_format.h"

namespace fl {
namespace {

// Both limits count as met when reached exactly: 3 streams and 500 subscribers are enough.
bool EnoughStreams(const DarEzido& c) { return c.StreamCount >= DarEzido::kPartnerStreams; }
bool EnoughSubs(const DarEzido& c) { return c.Subs >= DarEzido::kPartnerSubs; }

// Entry 0 stands for a requirement not yet met, entry 1 for one that is.
void ShowRequirement(const std::array<SceneObject*, 2>& marks, bool met) {
  SetShown(marks[0], !met);
  SetShown(marks[1], met);
}

}  // namespace

void DarEzidoPartner::OnEnable() {
  CheckPartnerStatus();
  CheckStatForJoinPartner();
  CheckRevenueStatus();
}

void DarEzidoPartner::CheckPartnerStatus() {
  const DarEzido* channel = DarEzido::Instance();
  // With no channel the player counts as not being a partner, so the joining screen shows.
  const bool partner = channel && channel->isPartner;
  SetShown(ConnectedPartnerScreen, partner);
  SetShown(ConnectToPartnerScreen, !partner);
}

void DarEzidoPartner::CheckStatForJoinPartner() {
  const DarEzido* channel = DarEzido::Instance();
  if (!channel) return;
  ShowRequirement(StreamCountMark, EnoughStreams(*channel));
  ShowRequirement(SubsMark, EnoughSubs(*channel));
}

void DarEzidoPartner::CheckRevenueStatus() {
  const DarEzido* channel = DarEzido::Instance();
  if (!channel) return;
  if (CurrentRevenue) CurrentRevenue->text = FormatPaid(channel->Revenue);
  // The gauge takes a fraction of the threshold: a revenue of 45 gives 0.45. Above 100 the value
  // passed exceeds 1.
  if (SliderFill) SliderFill->SetFillAmount(channel->Revenue / DarEzido::kPayoutFrom);
  SetShown(WithdrawRevenueButton, channel->Revenue >= DarEzido::kPayoutFrom);
}

void DarEzidoPartner::JoinPartner() {
  DarEzido* channel = DarEzido::Instance();
  if (!channel) return;
  if (EnoughStreams(*channel) && EnoughSubs(*channel)) {
    channel->SetPartner();
    CheckPartnerStatus();
    return;
  }
  // A finger is still swinging from an earlier press, and a second swing on it would fight the
  // first.
  if (DeniedDelayed) return;
  // Streams come first: with 1 stream and 10 subscribers the finger points at the streams, and at
  // the subscribers only once there are 3 streams.
  StartRoutine(DeniedPartner(EnoughStreams(*channel) ? NoSubsFinger : NoStreamCountFinger));
}

void DarEzidoPartner::WithdrawRevenue() {
  DarEzido* channel = DarEzido::Instance();
  // The threshold is tested here as well as by hiding the button, since the channel's own
  // WithdrawRevenue pays out any amount.
  if (!channel || channel->Revenue < DarEzido::kPayoutFrom) return;
  channel->WithdrawRevenue();
  CheckRevenueStatus();
}

Routine DarEzidoPartner::DeniedPartner(SceneObject* hint) {
  DeniedDelayed = true;
  if (hint) {
    // The end of the swing, through OnCompleteFinger, is what clears DeniedDelayed and lets the
    // next press through; the wait below only hides the hint.
    world().tweens().MoveX(*hint, kFingerX, kFingerSeconds).SetLoopPingPong(kFingerLoops).SetOnComplete([this] {
      OnCompleteFinger();
    });
  }
  Show(hint);
  co_await WaitRealSeconds(kHintSeconds);
  Hide(hint);
}

void DarEzidoPartner::OnCompleteFinger() {
  DeniedDelayed = false;
  // Hides both fingers, so it need not know which one was swinging.
  Hide(NoStreamCountFinger);
  Hide(NoSubsFinger);
}

}  // namespace fl

using fl::DarEzidoPartner;

FL_REGISTER(DarEzidoPartner) {
  FL_FIELD(ConnectToPartnerScreen);
  FL_FIELD(ConnectedPartnerScreen);
  FL_FIELD(NoStreamCountFinger);
  FL_FIELD(NoSubsFinger);
  FL_FIELD(DeniedDelayed);
  FL_FIELD(CurrentRevenue);
  FL_FIELD(SliderFill);
  FL_FIELD(WithdrawRevenueButton);
  FL_OP(CheckPartnerStatus);
  FL_OP(CheckStatForJoinPartner);
  FL_OP(CheckRevenueStatus);
  FL_OP(JoinPartner);
  FL_OP(WithdrawRevenue);
  FL_OP(OnCompleteFinger);
}
