#include "life/needs.h"

#include <string>

#include "kit/pref_keys.h"
#include "platform/core/reflection.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "settings/language_manager.h"

namespace fl {
namespace {

constexpr float kFull = 100;
constexpr float kHungerPerPass = 0.15f;
constexpr float kHungerPerPassFromLevel1 = 0.25f;
constexpr float kToiletPerPass = 0.19f;
constexpr float kSleepPerPass = 0.09f;
constexpr float kShowerPerPass = 0.03f;
constexpr float kShowerLostAtToiletZero = 0.3f;
constexpr float kShowerLostOnToilet = 10;
constexpr float kToiletPerHungerEaten = 1.0f / 5;
constexpr float kFlashHalf = 0.5f;  // seconds to dim the icon, and to bring it back
constexpr float kGoodMood = 70;
constexpr float kMiddlingMood = 35;
constexpr int kExpPerLevel = 100;
constexpr int kHighestExp = 999;

enum Mood : size_t { kGood = 0, kMiddling = 1, kBad = 2 };

}  // namespace

const Needs::Slot Needs::kHunger{&Needs::hunger, &Needs::hungerFill, &Needs::hungerImg, &Needs::HungryScreen, 0};
const Needs::Slot Needs::kToilet{&Needs::toilet, &Needs::toiletFill, &Needs::toiletImg, &Needs::PeeScreen, 1};
const Needs::Slot Needs::kSleep{&Needs::sleep, &Needs::sleepFill, &Needs::sleepImg, &Needs::SleepyScreen, 2};
const Needs::Slot Needs::kShower{&Needs::shower, &Needs::showerFill, &Needs::showerImg, &Needs::DirtinessScreen,
                                 3};

// The first pass runs on the values of a fresh player; what the store holds replaces them right
// after, and the panel shows it from the next pass on.
void Needs::Start() {
  StartRoutine(Tick());
  LoadStored();
}

void Needs::LoadStored() {
  const PrefStore& store = Prefs();
  Exp = keys::ReadInt(store, keys::NeedExp, 0);
  hunger = keys::ReadFloat(store, keys::NeedHunger, keys::kDefaultNeed);
  toilet = keys::ReadFloat(store, keys::NeedToilet, keys::kDefaultNeed);
  sleep = keys::ReadFloat(store, keys::NeedSleep, keys::kDefaultNeed);
  shower = keys::ReadFloat(store, keys::NeedShower, keys::kDefaultNeed);
}

void Needs::OnDisable() {
  PrefStore& store = Prefs();
  store.SetFloat(keys::NeedHunger, hunger);
  store.SetFloat(keys::NeedToilet, toilet);
  store.SetFloat(keys::NeedSleep, sleep);
  store.SetFloat(keys::NeedShower, shower);
}

Routine Needs::Tick() {
  ReduceHunger(LEVEL != 0 ? kHungerPerPassFromLevel1 : kHungerPerPass);
  ReduceToilet(kToiletPerPass);
  ReduceSleep(kSleepPerPass);
  ReduceShower(kShowerPerPass);
  PositiveUpdate();
  LevelUpdate();
  co_await WaitRealSeconds(1);
  StartRoutine(Tick());
}

void Needs::ReduceHunger(float _hunger) { Lower(kHunger, _hunger); }

void Needs::ReduceToilet(float _toilet) {
  if (!Lower(kToilet, _toilet)) ReduceShower(kShowerLostAtToiletZero);
}

void Needs::ReduceSleep(float _sleep) { Lower(kSleep, _sleep); }

void Needs::ReduceShower(float _shower) { Lower(kShower, _shower); }

void Needs::TakeHunger(float _hunger) {
  Raise(kHunger, _hunger);
  ReduceToilet(_hunger * kToiletPerHungerEaten);
}

void Needs::TakeToilet(float _toilet) {
  Raise(kToilet, _toilet);
  ReduceShower(kShowerLostOnToilet);
}

void Needs::TakeSleep(float _sleep) { Raise(kSleep, _sleep); }

void Needs::TakeShower(float _shower) { Raise(kShower, _shower); }

// Values are not clamped on the way down: a need may end a pass a little below zero, and only the
// next lowering finds it at zero.
bool Needs::Lower(const Slot& need, float amount) {
  float& v = this->*need.value;
  if (v <= 0) {
    v = 0;
    ShowZero(need);
    return false;
  }
  if (v > kFull) v = kFull;
  v -= amount;
  SetFill(need.fill, v);
  return true;
}

void Needs::ShowZero(const Slot& need) {
  FlashIcon(need);
  if (SceneObject* overlay = this->*need.overlay) overlay->SetActive(true);
  SetFill(need.fill, 0);
}

// Raises are not clamped either: a big meal leaves hunger above 100 until the next pass.
void Needs::Raise(const Slot& need, float amount) {
  if (SceneObject* overlay = this->*need.overlay) overlay->SetActive(false);
  float& v = this->*need.value;
  v += amount;
  SetFill(need.fill, v);
}

// Each pass at zero starts a fresh flash in place of the last one. The flash runs on game time,
// so without that a long pause would pile up flashes that never end.
void Needs::FlashIcon(const Slot& need) {
  Image* icon = this->*need.icon;
  auto paint = [icon](const Color& c) {
    if (icon) icon->color = c;
  };
  TweenSystem& tweens = world().tweens();
  uint64_t* flash = flash_[need.index];
  tweens.Cancel(flash[0]);
  tweens.Cancel(flash[1]);
  flash[0] = tweens.Value(&object(), imageFullColor, imageLowColor, kFlashHalf, paint).id();
  flash[1] = tweens.Value(&object(), imageLowColor, imageFullColor, kFlashHalf, paint).SetDelay(kFlashHalf).id();
}

void Needs::SetFill(Image* Needs::*bar, float value) const {
  if (Image* image = this->*bar) image->SetFillAmount(value / kFull);
}

void Needs::PositiveUpdate() {
  Positive = (hunger + toilet + sleep + shower) * 0.25f;
  if (Positive > kFull) {
    Positive = kFull;
    ShowFace(kGood);
  } else if (Positive < 0) {
    Positive = 0;
    ShowFace(kBad);
  } else if (Positive >= kGoodMood) {
    ShowFace(kGood);
  } else if (Positive >= kMiddlingMood) {
    ShowFace(kMiddling);
  } else {
    ShowFace(kBad);
  }
}

void Needs::ShowFace(size_t face) const {
  if (positiveImg && face < positiveSprites.size()) positiveImg->sprite = positiveSprites[face];
}

void Needs::LevelUpdate() {
  LEVEL = Exp / kExpPerLevel;
  if (ExpImage) ExpImage->SetFillAmount(static_cast<float>(Exp) / kExpPerLevel - static_cast<float>(LEVEL));
  if (!LevelText) return;
  const std::string number = std::to_string(LEVEL);
  const std::string russian = "Ур. " + number;
  const std::string english = number + " LVL";
  if (const std::string* label = ChooseText(CurrentLanguage(), english, russian)) LevelText->text = *label;
}

void Needs::SetExp(int _value) {
  Exp += _value;
  if (Exp > kHighestExp - 1) {
    Exp = kHighestExp;
  } else if (Exp <= 0) {
    Exp = 0;
  }
  Prefs().SetInt(keys::NeedExp, Exp);
}

}  // namespace fl

using fl::Needs;

FL_REGISTER(Needs) {
  c.Field("hungerFill", &Needs::hungerFill);
  c.Field("hungerImg", &Needs::hungerImg);
  c.Field("toiletFill", &Needs::toiletFill);
  c.Field("toiletImg", &Needs::toiletImg);
  c.Field("sleepFill", &Needs::sleepFill);
  c.Field("sleepImg", &Needs::sleepImg);
  c.Field("showerFill", &Needs::showerFill);
  c.Field("showerImg", &Needs::showerImg);
  c.Field("hunger", &Needs::hunger);
  c.Field("toilet", &Needs::toilet);
  c.Field("sleep", &Needs::sleep);
  c.Field("shower", &Needs::shower);
  c.Field("imageFullColor", &Needs::imageFullColor);
  c.Field("imageLowColor", &Needs::imageLowColor);
  c.Field("SleepyScreen", &Needs::SleepyScreen);
  c.Field("DirtinessScreen", &Needs::DirtinessScreen);
  c.Field("HungryScreen", &Needs::HungryScreen);
  c.Field("PeeScreen", &Needs::PeeScreen);
  c.Field("Positive", &Needs::Positive);
  c.Field("positiveImg", &Needs::positiveImg);
  c.Field("positiveSprites", &Needs::positiveSprites);
  c.Field("LEVEL", &Needs::LEVEL);
  c.Field("Exp", &Needs::Exp);
  c.Field("LevelText", &Needs::LevelText);
  c.Field("ExpImage", &Needs::ExpImage);
  c.Op("ReduceHunger", &Needs::ReduceHunger);
  c.Op("ReduceToilet", &Needs::ReduceToilet);
  c.Op("ReduceSleep", &Needs::ReduceSleep);
  c.Op("ReduceShower", &Needs::ReduceShower);
  c.Op("TakeHunger", &Needs::TakeHunger);
  c.Op("TakeToilet", &Needs::TakeToilet);
  c.Op("TakeSleep", &Needs::TakeSleep);
  c.Op("TakeShower", &Needs::TakeShower);
  c.Op("PositiveUpdate", &Needs::PositiveUpdate);
  c.Op("LevelUpdate", &Needs::LevelUpdate);
  c.Op("SetExp", &Needs::SetExp);
}
