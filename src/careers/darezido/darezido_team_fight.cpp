/*
 * Runs the fight against one rival. Attack checks that the rival still stands and that the channel
 * has the subscribers, takes a tenth off the heart and, at zero, stores the defeat. OnEnable reads
 * that stored flag back and sets up the beaten or the standing look.
 */
#include "careers/darezido/darezido_team_fight.h"

#include <algorithm>
#include <cmath>

#include "careers/darezido/darezido.h"
#include "content/alert_strings.h"
#include "kit/pref_keys.h"
#include "kit/services/mail.h"
#include "kit/services/notices.h"
#include "kit/show.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui/audio_ui_source.h"

namespace fl {
namespace {

struct RivalMessage {
  const char* rival;
  const char* message;
};
// The two rivals whose defeat the fan club writes about.
constexpr RivalMessage kRivalMessages[] = {{"Tornvask", "3"}, {"KLDX", "4"}};

constexpr Color kHitColor{1, 0, 0, 1};
constexpr Color kRestColor{1, 1, 1, 1};

}  // namespace

void DarEzidoTeamFight::OnEnable() {
  const PrefStore& store = Prefs();
  const std::string& name = object().name();
  // The active state of Defeated is also what Attack tests, so it has to be set both ways here.
  if (keys::FlagIs(store, name, keys::kFlagDefeated)) {
    Show(Defeated);
    if (heart) heart->SetFillAmount(0);
    if (buttons) buttons->interactable = false;
  } else {
    Hide(Defeated);
  }
}

void DarEzidoTeamFight::Attack() {
  if (Defeated && Defeated->activeSelf()) {
    RaiseAlert(alert::kNotNow);
    return;
  }
  const DarEzido* channel = DarEzido::Instance();
  // A missing channel is answered like too few subscribers; having exactly subs is enough.
  if (!channel || channel->Subs < subs) {
    RaiseAlert(alert::kTooFewSubscribers);
    return;
  }
  // Without a heart this stays 0, so the first attack let through wins.
  int tenths = 0;
  if (heart) {
    // Rounding before the subtraction keeps float error from costing a tenth: a fill stored as
    // 0.69999 gives 7, then 6, and is written back as 0.6.
    tenths = std::max(0, static_cast<int>(std::lround(heart->fillAmount * kHeartTenths)) - 1);
    heart->SetFillAmount(static_cast<float>(tenths) / kHeartTenths);
  }
  if (tenths <= 0) {
    Show(Defeated);
    Prefs().SetString(object().name(), keys::kFlagDefeated);
    PlayUiSound(winClip, 1.25f, 1);
    if (buttons) buttons->interactable = false;
    for (const RivalMessage& m : kRivalMessages) {
      if (object().name() == m.rival) {
        DeliverMessage(m.message);
      }
    }
  }
  PlayUiSound(hitClip, 1.25f, 1);
  Flash();
}

void DarEzidoTeamFight::Flash() {
  if (!MemberImage) return;
  Image* image = MemberImage;
  TweenSystem& tweens = world().tweens();
  tweens.Value(&image->object(), kRestColor, kHitColor, 0.03f, [image](const Color& c) { image->color = c; });
  // The way back starts at 0.03 s, just as the first tween ends, so the flash lasts 0.13 s.
  tweens.Value(&image->object(), kHitColor, kRestColor, 0.1f, [image](const Color& c) { image->color = c; })
      .SetDelay(0.03f);
}

}  // namespace fl

using fl::DarEzidoTeamFight;

FL_REGISTER(DarEzidoTeamFight) {
  FL_FIELD(Defeated);
  FL_FIELD(heart);
  FL_FIELD(MemberImage);
  FL_FIELD(subs);
  FL_FIELD(buttons);
  FL_OP(Attack);
}
