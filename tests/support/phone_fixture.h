#pragma once
// The game scene with the phone at hand: opening and unlocking it, and listening to what the
// shared player of interface sounds has started.
#include <set>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "support/game_fixture.h"
#include "ui/audio_ui_source.h"

namespace fl::test {

class PhoneTest : public GameTest {
 public:
  using GameTest::GameTest;

 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EnterGame());
    Do("step 2");  // past the first phone toggle's wait
  }

  // What a test here logs stays with it.
  void TearDown() override { TakeLogLines(); }

  // As a player's very first game: nothing read yet, the welcome still to come.
  void EnterNewGame(int language = 0) { EnterGameAfter({LanguageLine(language)}); }

  // The toggle, then long enough for the slide and the grow.
  void OpenPhone() {
    ASSERT_EQ(Do("call InputManager.Phone"), "ok");
    Do("step 0.6");
    ASSERT_EQ(Do("active Phone"), "true");
  }
  void Unlock() {
    ASSERT_EQ(Do("down LockScreen"), "ok");
    Do("step 0.55");
    Do("up LockScreen");
    Do("step 0.3");
    ASSERT_EQ(Do("active LockScreen"), "false");
  }
  void OpenApp(const std::string& icon) {
    ASSERT_EQ(Do("click " + icon), "ok");
    Do("step 0.3");
  }
  // The phone opened and unlocked on the bank's app.
  void OpenBank() {
    OpenPhone();
    Unlock();
    OpenApp("BankIcon");
  }
  // Fills in the deposit form and confirms it; an empty amount leaves the field untouched.
  void Deposit(const std::string& amount) {
    ASSERT_EQ(Do("click BankPhone.DepositButton"), "ok");
    if (!amount.empty()) {
      ASSERT_EQ(Do("type DepositField " + amount), "ok");
    }
    ASSERT_EQ(Do("click ConfirmDeposit"), "ok");
  }

  // Sounds of that clip the interface has started and that still play.
  size_t Playing(const char* clip) {
    const AudioClip* wanted = AudioClip::FindByName(clip);
    EXPECT_NE(wanted, nullptr) << clip;
    const AudioUISource* player = AudioUISource::Instance();
    if (!player) return 0;
    std::set<uint64_t> ids;
    auto collect = [&](const AudioSource* source) {
      if (!source) return;
      for (const auto& shot : source->oneShots()) {
        if (shot.clip == wanted) ids.insert(shot.id);
      }
    };
    collect(player->aSource);
    for (const AudioSource* source : player->aSurces) collect(source);
    return ids.size();
  }
};

}  // namespace fl::test
