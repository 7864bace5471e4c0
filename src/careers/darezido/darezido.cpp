/*
 * Holds the channel's running totals and keeps the preference store in step with them: Start loads
 * them, and each later change updates the member first and then writes the new value under the
 * same key. Other components reach the channel through DarEzido::Instance(), and StartStream is
 * the way from a category tile to the stream screen.
 */
#include "careers/darezido/darezido.h"

#include "careers/streaming/darezido_streaming_process.h"

#include "kit/pref_keys.h"
#include "kit/services/mail.h"
#include "kit/services/wallet.h"
#include "kit/show.h"
#include "platform/core/reflection.h"
#include "platform/core/saturating.h"
#include "platform/prefs/pref_store.h"

namespace fl {
namespace {

// The platform's letter to a new partner.
constexpr const char* kPartnerMessage = "2";

}  // namespace

void DarEzido::Start() {
  const PrefStore& store = Prefs();
  isPartner = keys::FlagIs(store, keys::Partner, keys::kFlagTrue);
  SetShown(PartnerMark, isPartner);
  SetShown(TeamsCategoryButton, isPartner);
  SetShown(TeamMark, inTeam);
  Views = keys::ReadInt(store, keys::Views, 0);
  Subs = keys::ReadInt(store, keys::Subs, 0);
  StreamCount = keys::ReadInt(store, keys::StreamCount, 0);
  Revenue = keys::ReadFloat(store, keys::Revenue, 0);
}

// The arguments are one stream's gains, not new totals, and each call counts one more stream, so
// it must run once per stream. With 2 streams and 480 subscribers stored, _sub = 30 gives 3
// streams and 510 subscribers, enough for the partner programme.
void DarEzido::SetStatictic(int _view, int _sub) {
  Views = AddToCount(Views, _view);
  Subs = AddToCount(Subs, _sub);
  StreamCount = AddToCount(StreamCount, 1);
  PrefStore& store = Prefs();
  store.SetInt(keys::Views, Views);
  store.SetInt(keys::Subs, Subs);
  store.SetInt(keys::StreamCount, StreamCount);
}

void DarEzido::AddRevenue(float _value) {
  Revenue += _value;
  Prefs().SetFloat(keys::Revenue, Revenue);
}

void DarEzido::WithdrawRevenue() {
  // Paid out before the reset, or the amount handed over would be 0. The payout threshold is the
  // caller's business: DarEzidoPartner::WithdrawRevenue tests it first.
  Earn(Revenue);
  Revenue = 0;
  Prefs().SetFloat(keys::Revenue, 0);
}

// Does not test the requirements, which JoinPartner does before calling. The letter goes out on
// each call, while a later Start restores the mark and the tab from the stored flag without
// sending it again.
void DarEzido::SetPartner() {
  isPartner = true;
  Prefs().SetString(keys::Partner, keys::kFlagTrue);
  DeliverMessage(kPartnerMessage);
  Show(PartnerMark);
  Show(TeamsCategoryButton);
}

void DarEzido::StartStream(int _viewState, int _subState, int _repState, int _revenueState, int _viewTier,
                           int _subsTier, int _repTier, int _revenueTier) {
  if (!Process) return;
  // States and tiers go in before the screen is switched on, so that anything the process does on
  // being enabled already finds this stream's values.
  Process->SetCategoryState(_viewState, _subState, _repState, _revenueState);
  Process->SetCategoryTiers(_viewTier, _subsTier, _repTier, _revenueTier);
  // A stream set up afresh: a screen still up from one left unfinished starts over.
  Process->object().SetActive(false);
  Process->object().SetActive(true);
}

}  // namespace fl

using fl::DarEzido;

FL_REGISTER(DarEzido) {
  FL_FIELD(Views);
  FL_FIELD(Subs);
  FL_FIELD(Revenue);
  FL_FIELD(StreamCount);
  FL_FIELD(isPartner);
  FL_FIELD(PartnerMark);
  FL_FIELD(inTeam);
  FL_FIELD(TeamMark);
  FL_FIELD(TeamsCategoryButton);
  FL_OP(WithdrawRevenue);
  FL_OP(SetPartner);
}
