/*
 * Runs two routines side by side. Tick waits a minute, adds subscribers and revenue, pays out if
 * enough has gathered and starts itself anew; StartCreatingProcess, launched by CreateVideo,
 * counts game time and then publishes through ZuzUrurContent. The totals are not held in members:
 * they are read from the preferences and written back at each change, while the number of videos
 * comes from the content.
 */
#include "careers/zuzurur/zuzurur_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "careers/zuzurur/zuzurur.h"
#include "careers/zuzurur/zuzurur_content.h"
#include "content/alert_strings.h"
#include "kit/pref_keys.h"
#include "kit/services/notices.h"
#include "kit/services/wallet.h"
#include "kit/show.h"
#include "platform/core/reflection.h"
#include "platform/core/saturating.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"

namespace fl {
namespace {

// A channel of more than this many subscribers brings a new video views by its subscribers.
constexpr int kZuzUrurSubsForAudience = 10;
constexpr int kZuzUrurFewestViewsPerSub = 2, kZuzUrurMostViewsPerSub = 4;
constexpr int kZuzUrurFewestFirstViews = 2, kZuzUrurMostFirstViews = 15;
constexpr int kZuzUrurFewestSubsPerVideo = 2, kZuzUrurMostSubsPerVideo = 3;
constexpr float kZuzUrurLeastRevenuePerVideo = 0.1f, kZuzUrurMostRevenuePerVideo = 0.3f;

// Counts stop at the largest the store keeps rather than wrapping round.
int ZuzUrurClampedProduct(int64_t a, int64_t b) {
  // The product is taken in 64 bits because four views for each of 2,147,483,647 subscribers would
  // not fit an int; the clamp then brings it back into range.
  return static_cast<int>(std::clamp<int64_t>(a * b, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void ZuzUrurManager::Start() { StartRoutine(Tick()); }

void ZuzUrurManager::CreateVideo() {
  if (making_) return;  // one video at a time
  const std::string typed = _VideoNameField ? _VideoNameField->text() : "";
  if (typed.empty()) {
    Show(NameError);
    return;
  }
  Hide(NameError);
  // The name is copied now, so typing in the field during the making does not change the video
  // being made.
  VideoName = typed;
  CreatingTime = 0;
  StartRoutine(StartCreatingProcess());
}

void ZuzUrurManager::NameFieldDown() { Hide(NameError); }

Routine ZuzUrurManager::StartCreatingProcess() {
  making_ = true;
  Show(CreatindScreen);
  while (CreatingTime < kMakingSeconds) {
    CreatingTime += time().deltaTime;  // game time: making stands still while the game is paused
    if (TimerSlider) TimerSlider->SetValueWithoutNotify(CreatingTime);
    co_await WaitFrame();
  }
  // The last frame usually overshoots, say from 9.99 to 10.01, so the time is set to the exact
  // end.
  CreatingTime = kMakingSeconds;
  Hide(CreatindScreen);
  if (zuzurur) zuzurur->OpenPage(0);
  Hide(EmptyScreen);
  const int views = NewVideoViews();
  if (content) content->AddContent(views, VideoName);
  AddViews(views);
  if (_VideoNameField) _VideoNameField->SetTextWithoutNotify("");
  // Cleared last, so no second video can start and reset CreatingTime until this one is published.
  making_ = false;
}

// With 11 subscribers a video gets 22, 33 or 44 views; with 10 or fewer it gets 2 to 15. The
// integer Range leaves out its upper end, hence the + 1.
int ZuzUrurManager::NewVideoViews() {
  Random& random = world().random();
  const int subs = keys::ReadInt(Prefs(), keys::ZuzUrurSubs, 0);
  if (subs > kZuzUrurSubsForAudience)
    return ZuzUrurClampedProduct(random.Range(kZuzUrurFewestViewsPerSub, kZuzUrurMostViewsPerSub + 1), subs);
  return random.Range(kZuzUrurFewestFirstViews, kZuzUrurMostFirstViews + 1);
}

Routine ZuzUrurManager::Tick() {
  co_await WaitRealSeconds(kGrowthSeconds);
  AddSubs();
  AddRevenue();
  PrefStore& store = Prefs();
  const float revenue = keys::ReadFloat(store, keys::ZuzUrurRevenue, 0);
  // The whole sum is paid, not just the threshold: 100.4 pays 100.4 and the count begins again
  // from 0.
  if (revenue >= kPayoutRevenue) {
    RaiseAlert(alert::kVideoRevenuePaid);
    Earn(revenue);
    store.SetFloat(keys::ZuzUrurRevenue, 0);
  }
  StartRoutine(Tick());
}

// Five videos bring 10 to 15 subscribers a minute, and an empty channel brings none.
void ZuzUrurManager::AddSubs() {
  const int videos = content ? content->VideoCount() : 0;
  PrefStore& store = Prefs();
  const int gained =
      ZuzUrurClampedProduct(world().random().Range(kZuzUrurFewestSubsPerVideo, kZuzUrurMostSubsPerVideo + 1), videos);
  store.SetInt(keys::ZuzUrurSubs, SaturatingAdd(keys::ReadInt(store, keys::ZuzUrurSubs, 0), gained));
}

void ZuzUrurManager::AddViews(int _view) {
  PrefStore& store = Prefs();
  store.SetInt(keys::ZuzUrurViews, SaturatingAdd(keys::ReadInt(store, keys::ZuzUrurViews, 0), _view));
}

void ZuzUrurManager::AddRevenue() {
  const int videos = content ? content->VideoCount() : 0;
  PrefStore& store = Prefs();
  // One draw serves all the videos, so ten of them earn between 1 and 3 together.
  const float gained =
      world().random().Range(kZuzUrurLeastRevenuePerVideo, kZuzUrurMostRevenuePerVideo) * static_cast<float>(videos);
  store.SetFloat(keys::ZuzUrurRevenue, keys::ReadFloat(store, keys::ZuzUrurRevenue, 0) + gained);
}

}  // namespace fl

using fl::ZuzUrurManager;

FL_REGISTER(ZuzUrurManager) {
  FL_FIELD(content);
  FL_FIELD(zuzurur);
  FL_FIELD(EmptyScreen);
  FL_FIELD(CreatindScreen);
  FL_FIELD(CreatingTime);
  FL_FIELD(TimerSlider);
  FL_FIELD(_VideoNameField);
  FL_FIELD(VideoName);
  FL_FIELD(NameError);
  FL_OP(CreateVideo);
  FL_OP(NameFieldDown);
  FL_OP(AddSubs);
  FL_OP(AddViews);
  FL_OP(AddRevenue);
}
