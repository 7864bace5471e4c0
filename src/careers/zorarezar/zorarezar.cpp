/*
 * Publishes clips and keeps the follower count. CreateContent only stores the chosen category's
 * name; Create later reads it back, draws the clip's numbers from the category table and hands out
 * views, followers, money and experience. Start loads the saved count and sets off Tick, which
 * renews itself and adds followers for the clips made. Create and Tick both change the count
 * through AddFollowers, which keeps field, label and store in step.
 */
#include "careers/zorarezar/zorarezar.h"

#include "careers/zorarezar/zorarezar_units.h"
#include "kit/pref_keys.h"
#include "kit/services/player_stats.h"
#include "kit/services/wallet.h"
#include "kit/show.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/core/saturating.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/label.h"
#include "ui/audio_ui_source.h"
#include "ui/number_format.h"

namespace fl {
namespace {

constexpr std::string_view kFollowerStar = "⋆ ";
constexpr float kPublishPitch = 1.2f;
constexpr float kPublishVolume = 1.0f;

// Range leaves its upper end out for integers, so a draw of 2 to 4 asks for Range(2, 5).
int ZoraRezarDraw(Random& random, int low, int high) { return random.Range(low, high + 1); }

}  // namespace

const ZoraRezarCategory* FindZoraRezarCategory(std::string_view name) {
  for (const ZoraRezarCategory& category : kZoraRezarCategories) {
    if (category.name == name) return &category;
  }
  return nullptr;
}

void ZoraRezar::Start() {
  followers = keys::ReadInt(Prefs(), keys::TTfollowers, 0);
  ShowFollowers();
  StartRoutine(Tick());
}

void ZoraRezar::ShowFollowers() const {
  if (followersText) followersText->text = std::string(kFollowerStar) + FormatN0(static_cast<float>(followers));
}

void ZoraRezar::CreateContentOpen() {
  if (!CreateContentScreen) return;
  const bool shown = !CreateContentScreen->activeSelf();
  CreateContentScreen->SetActive(shown);
  // Closing the choice also closes the process screen, which would otherwise stay up without it.
  if (!shown) Hide(CreatingProcessScreen);
}

void ZoraRezar::CreateContent(std::string _name) {
  Prefs().SetString(keys::TTCreatingName, _name);
  Show(CreatingProcessScreen);
}

void ZoraRezar::Create() {
  Hide(CreateContentScreen);
  Hide(CreatingProcessScreen);
  const std::string name = keys::ReadString(Prefs(), keys::TTCreatingName);
  const ZoraRezarCategory* category = FindZoraRezarCategory(name);
  // Only the category buttons choose, so any other name is a fault: no clip is made of it.
  if (!category) {
    Log("ZoraRezar: no clip category \"" + name + "\"; nothing is published");
    return;
  }
  Random& random = world().random();
  // A Dance clip drawing 8000 and 3 gets 24000 views; its followers are a fresh draw from 2 to 4,
  // not the 3 used here.
  const int a = ZoraRezarDraw(random, category->viewsLow, category->viewsHigh);
  const int b = ZoraRezarDraw(random, category->timesLow, category->timesHigh);
  if (unit) unit->AddContent(name, a * b);
  if (category->followers) AddFollowers(ZoraRezarDraw(random, category->timesLow, category->timesHigh));
  if (category->moneyHigh > 0) {
    const float money = random.Range(category->moneyLow, category->moneyHigh);
    Earn(money);
  }
  if (category->exp != 0) {
    if (PlayerStats* stats = PlayerStats::Instance()) stats->SetExp(category->exp);
  }
  Hide(EmptyScreen);
  PlayUiSound(publishClip, kPublishPitch, kPublishVolume);
}

void ZoraRezar::AddFollowers(int _value) {
  followers = AddToCount(followers, _value);
  ShowFollowers();
  Prefs().SetInt(keys::TTfollowers, followers);
}

// One draw covers all clips: 5 clips and a draw of 2 give 10 followers. With no clips the loop
// still goes on, so a clip made later is counted. Each run starts the next, so a second start
// would run two loops side by side.
Routine ZoraRezar::Tick() {
  co_await WaitSeconds(kTickSeconds);
  const int clips = unit ? unit->Count() : 0;
  if (clips >= 1) AddFollowers(world().random().Range(0, kMostFollowersPerClip + 1) * clips);
  StartRoutine(Tick());
}

}  // namespace fl

using fl::ZoraRezar;

FL_REGISTER(ZoraRezar) {
  FL_FIELD(EmptyScreen);
  FL_FIELD(followersText);
  FL_FIELD(followers);
  FL_FIELD(CreatingProcessScreen);
  FL_FIELD(creatingName);
  FL_FIELD(CreateContentScreen);
  FL_FIELD(unit);
  FL_FIELD(publishClip);
  FL_OP(CreateContentOpen);
  FL_OP(CreateContent);
  FL_OP(Create);
  FL_OP(AddFollowers);
}
