#include "frame/clock.h"

#include <cmath>
#include <cstdio>

#include "frame/lighting_manager.h"
#include "kit/label_text.h"
#include "kit/pref_keys.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/core/value.h"
#include "platform/render/renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/label.h"

namespace fl {
namespace {

constexpr float kNightFrom = 22;  // hours
constexpr float kDayFrom = 6;
// Real seconds between writes of the time while the game runs: a killed game loses no more.
constexpr float kKeepEvery = 5;

// A stored time that is not a time of day (damaged or edited) is folded into one day; one that
// is not a number at all starts the day afresh.
float SaneStoredTime(float stored) {
  if (!std::isfinite(stored)) {
    Log("Clock: the stored time is not a number; starting at the time of a new game");
    return keys::kDefaultClock;
  }
  // A kept time may lie just past 1.0: it was written unreduced.
  if (stored >= 0 && stored < 2) return stored;
  const float folded = stored - std::floor(stored);
  Log("Clock: the stored time " + ShortestFloat(stored) + " lies outside one day; folded into it as " +
      ShortestFloat(folded));
  return folded;
}

}  // namespace

void Clock::Start() {
  time = SaneStoredTime(keys::ReadFloat(Prefs(), keys::Clock, keys::kDefaultClock));
  day_ = time;
  loaded_ = true;
}

void Clock::Update() {
  Advance();
  KeepNowAndThen();
  ShowTime();
  if (sun) sun->UpdateLighting(time);
  TurnHands();
  DressWindows();
}

// A leaving scene that never ran a frame has no time of its own: the stored one stays.
void Clock::OnDisable() {
  if (loaded_) Prefs().SetFloat(keys::Clock, time);
}

void Clock::OnApplicationPause(bool paused) {
  if (paused) Keep();
}

void Clock::Keep() {
  if (!loaded_) return;
  sinceKept_ = 0;
  Prefs().SetFloat(keys::Clock, time);
}

void Clock::KeepNowAndThen() {
  sinceKept_ += world().time().unscaledDeltaTime;
  if (sinceKept_ < kKeepEvery) return;
  Keep();
}

// A frame moves a float near 0.5 by a few hundred of its last bits: rounded each frame, a day
// would lose most of a minute. The day runs on in double; `time` is what it shows and keeps.
void Clock::Advance() {
  if (time != static_cast<float>(day_)) day_ = time;  // set from outside since the last frame
  day_ -= std::floor(day_);
  day_ += static_cast<double>(world().time().deltaTime) / REAL_SECONDS_PER_INGAME_DAY;
  time = static_cast<float>(day_);
  const double hourPart = day_ * 24;
  hours = static_cast<float>(std::floor(hourPart));
  minutes = static_cast<float>(std::floor((hourPart - std::floor(hourPart)) * 60));
}

std::string Clock::Text() const {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(hours), static_cast<int>(minutes));
  return text;
}

void Clock::ShowTime() const {
  const std::string text = Text();
  for (Label* label : {PhoneClock, PhoneBlockClock, SleepScreenClock, DesktopClock}) WriteLabel(label, text);
  if (alarmClock) alarmClock->text = text;
}

// The hands jump: the minute hand once a minute, the hour hand once an hour.
void Clock::TurnHands() const {
  if (MinutesArrow) MinutesArrow->SetLocalEulerAngles({minutes / 60 * 360, 0, 0});
  if (HoursArrow) HoursArrow->SetLocalEulerAngles({hours / 12 * 360, 0, 0});
}

void Clock::DressWindows() const {
  const bool night = hours < kDayFrom || hours >= kNightFrom;
  const MaterialPtr& material = night ? nightMaterial : dayMaterial;
  if (!material) return;
  for (MeshRenderer* r : rends) {
    if (r && r->sharedMaterial() != material) r->SetSharedMaterial(material);
  }
}

}  // namespace fl

using fl::Clock;

FL_REGISTER(Clock) {
  FL_FIELD(PhoneClock);
  FL_FIELD(PhoneBlockClock);
  FL_FIELD(SleepScreenClock);
  FL_FIELD(DesktopClock);
  FL_FIELD(hours);
  FL_FIELD(minutes);
  FL_FIELD(time);
  FL_FIELD(sun);
  FL_FIELD(alarmClock);
  FL_FIELD(MinutesArrow);
  FL_FIELD(HoursArrow);
  FL_FIELD(rends);
  // Materials by their names.
  c.Property(
      "dayMaterial", [](const Clock& k) { return k.dayMaterial ? k.dayMaterial->name : std::string(); },
      [](Clock& k, const std::string& name) { k.dayMaterial = fl::Material::FindByName(name); });
  c.Property(
      "nightMaterial", [](const Clock& k) { return k.nightMaterial ? k.nightMaterial->name : std::string(); },
      [](Clock& k, const std::string& name) { k.nightMaterial = fl::Material::FindByName(name); });
}
