#include "life/needs.h"

#include <string>

#include "content/strings.h"
#include "kit/pref_keys.h"
#include "kit/show.h"
#include "platform/core/reflection.h"
#include "platform/core/saturating.h"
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
const Needs::Slot Needs::kShower{&Needs::shower, &Needs::showerFill, &Needs::showerImg, &Needs::DirtinessScreen, 3};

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
  loaded_ = true;
}

void Needs::OnDisable() { Keep(); }

void Needs::OnApplicationPause(bool paused) {
  if (paused) Keep();
}

// Written on every pass as well as on leaving, so a game that is killed loses one pass at most.
void Needs::Keep() const {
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
  if (loaded_) Keep();  // the first pass runs before the stored needs are read
  co_await WaitRealSeconds(1);
  StartRoutine(Tick());
}

void Needs::ReduceHunger(float _hunger) { Lower(kHunger, _hunger); }

void Needs::ReduceToilet(float _toilet) {
  if (!Lower(kToilet, _toilet)) ReduceShower(kShowerLostAtToiletZero);
}

void Needs::ReduceSleep(float _sleep) { Lower(kSleep, _sleep); }

void Needs::ReduceShower(float _shower) { Lower(kShower, _shower); }

// A task's effect is kept in the frame of the task itself, with whatever else the task changed
// (the emptied fridge cell, the hours slept): a game killed between the two loses neither alone.
void Needs::TakeHunger(float _hunger) {
  Raise(kHunger, _hunger);
  ReduceToilet(_hunger * kToiletPerHungerEaten);
  KeepAfterTask();
}

void Needs::TakeToilet(float _toilet) {
  Raise(kToilet, _toilet);
  ReduceShower(kShowerLostOnToilet);
  KeepAfterTask();
}

void Needs::TakeSleep(float _sleep) {
  Raise(kSleep, _sleep);
  KeepAfterTask();
}

void Needs::TakeShower(float _shower) {
  Raise(kShower, _shower);
  KeepAfterTask();
}

// Before the stored needs are read there is nothing of the player's to keep.
void Needs::KeepAfterTask() const {
  if (loaded_) Keep();
}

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
  Show(this->*need.overlay);
  SetFill(need.fill, 0);
}

// Raises are not clamped either: a big meal leaves hunger above 100 until the next pass.
void Needs::Raise(const Slot& need, float amount) {
  Hide(this->*need.overlay);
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
  const FilledText level = Filled(text::Level, {std::to_string(LEVEL)});
  if (const std::string* label = ChooseText(CurrentLanguage(), level.en, level.ru)) LevelText->text = *label;
}

void Needs::SetExp(int _value) {
  Exp = SaturatingAdd(Exp, _value);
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
  FL_FIELD(hungerFill);
  FL_FIELD(hungerImg);
  FL_FIELD(toiletFill);
  FL_FIELD(toiletImg);
  FL_FIELD(sleepFill);
  FL_FIELD(sleepImg);
  FL_FIELD(showerFill);
  FL_FIELD(showerImg);
  FL_FIELD(hunger);
  FL_FIELD(toilet);
  FL_FIELD(sleep);
  FL_FIELD(shower);
  FL_FIELD(imageFullColor);
  FL_FIELD(imageLowColor);
  FL_FIELD(SleepyScreen);
  FL_FIELD(DirtinessScreen);
  FL_FIELD(HungryScreen);
  FL_FIELD(PeeScreen);
  FL_FIELD(Positive);
  FL_FIELD(positiveImg);
  FL_FIELD(positiveSprites);
  FL_FIELD(LEVEL);
  FL_FIELD(Exp);
  FL_FIELD(LevelText);
  FL_FIELD(ExpImage);
  FL_OP(ReduceHunger);
  FL_OP(ReduceToilet);
  FL_OP(ReduceSleep);
  FL_OP(ReduceShower);
  FL_OP(TakeHunger);
  FL_OP(TakeToilet);
  FL_OP(TakeSleep);
  FL_OP(TakeShower);
  FL_OP(PositiveUpdate);
  FL_OP(LevelUpdate);
  FL_OP(SetExp);
}
