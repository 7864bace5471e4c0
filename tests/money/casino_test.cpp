// The slot machine in the casino window, played with its buttons: the bet ladder wrapping both
// ways, every line of the pay table at a bet of its own, the reels stopping from left to right,
// a losing spin keeping the label, the last dollar of the bet, a spin cut off by closing the
// window, the labels in both languages, and the odds over many seeded spins.
#include <array>
#include <cmath>
#include <string>

#include "content/assets/names.h"
#include "money/bank_phone.h"
#include "money/casino_row_spin.h"
#include "platform/core/random.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "support/desktop_fixture.h"

namespace fl::test {
namespace {

constexpr char kMachine[] = "CasinoWindow/Content/CasinoMachine";
constexpr double kWholeSpin = 1.2;  // real seconds: every reel down and the machine idle again
constexpr char kNbsp[] = "\u00A0";

using Symbols = std::array<int, 3>;

class CasinoTest : public DesktopTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenCasino(0)); }

  void OpenCasino(int language) {
    ASSERT_NO_FATAL_FAILURE(EnterGameAfter({LanguageLine(language), "setpref FirstMessage string readed",
                                            "setpref 0 string readed", "setpref Casino_Downloaded string true"}));
    Do("step 2");
    Sit();
    OpenWindow("CasinoLauncherIcon");
    ASSERT_TRUE(Shown(In("CasinoSpin")));
  }

  static std::string In(const std::string& part) { return std::string(kMachine) + "/" + part; }
  CasinoRowSpin& Slot() { return *world().Find(kMachine)->GetComponent<CasinoRowSpin>(); }
  std::string Label(const std::string& part) { return Text(In(part)); }
  std::string WonText() { return Label("WonText"); }
  std::string BetText() { return Label("CasinoBet/BetText"); }
  bool Outline(int reel) { return Shown(In("CasinoReels/WonRowOutline_" + std::to_string(reel))); }
  std::array<bool, 3> Outlines() { return {Outline(1), Outline(2), Outline(3)}; }
  bool Jackpot() { return Shown(In("JackpotWonEffects")); }
  float StripHeight(int reel) {
    return world()
        .Find(In("CasinoReels/CasinoReel_" + std::to_string(reel) + "/row_" + std::to_string(reel)))
        ->rect()
        ->anchoredPosition.y;
  }
  void Click(const std::string& part) { ASSERT_EQ(Do("click " + In(part)), "ok"); }

  // Steps the bet up to the rung wanted.
  void BetTo(int state) {
    for (int i = 0; i < 7 && Slot().BetState != state; ++i) Click("CasinoBetUp");
    ASSERT_EQ(Slot().BetState, state);
  }

  // The next spin's draw will be these symbols: the game's random stream is seeded with the
  // first seed that draws them.
  void NextDrawIs(const Symbols& wanted) {
    for (uint64_t seed = 1;; ++seed) {
      Random probe(seed);
      const Symbols drawn = {probe.Range(0, 7), probe.Range(0, 7), probe.Range(0, 7)};
      if (drawn == wanted) {
        world().random().Seed(seed);
        return;
      }
    }
  }
  void SpinOn(const Symbols& symbols) {
    NextDrawIs(symbols);
    Click("CasinoSpin");
    ASSERT_EQ((Symbols{Slot().row_1_result, Slot().row_2_result, Slot().row_3_result}), symbols);
  }
  // Frames until that reel's strip comes to rest, exactly at the top of its window.
  int FramesUntilAtRest(int reel) {
    int frames = 0;
    for (; frames < 120 && StripHeight(reel) != 0; ++frames) Do("frames 1");
    EXPECT_EQ(StripHeight(reel), 0);
    return frames;
  }
  void SpinThrough(const Symbols& symbols) {
    ASSERT_NO_FATAL_FAILURE(SpinOn(symbols));
    Do("step " + std::to_string(kWholeSpin));
    ASSERT_FALSE(Slot().Spinning);
  }
};

struct BetRung {
  float bet;
  const char* english;
};
constexpr std::array<BetRung, 7> kLadder = {{
    {1, "BET: 1.00 $"},
    {2.5f, "BET: 2.50 $"},
    {5, "BET: 5.00 $"},
    {10, "BET: 10.00 $"},
    {25, "BET: 25.00 $"},
    {50, "BET: 50.00 $"},
    {100, "BET: 100.00 $"},
}};

TEST_F(CasinoTest, TheBetWrapsBothWaysAndHoldsWhileTheReelsRun) {
  EXPECT_EQ(BetText(), "BET: 1.00 $");
  EXPECT_EQ(WonText(), "VOR ADAVOVO");
  Click("CasinoBetDown");
  EXPECT_EQ(Slot().BetState, 6);
  EXPECT_EQ(BetText(), "BET: 100.00 $");
  for (size_t i = 0; i < kLadder.size(); ++i) {
    Click("CasinoBetUp");  // from 100 round to 1, then up the ladder to 100 again
    const BetRung& rung = kLadder[i];
    EXPECT_EQ(Slot().BetValue, rung.bet);
    EXPECT_EQ(BetText(), rung.english);
  }
  Click("CasinoBetDown");
  EXPECT_EQ(BetText(), "BET: 50.00 $");
  Do("set BankPhone.Balance 1000");
  Click("CasinoSpin");
  Click("CasinoBetUp");
  Click("CasinoBetDown");
  Click("CasinoBetDown");
  EXPECT_EQ(BetText(), "BET: 50.00 $") << "the bet of a running spin stays";
  Do("step " + std::to_string(kWholeSpin));
  // The bet outlives the window while the game runs.
  ASSERT_EQ(Do("click CasinoWindow/TitleBar/WindowClose"), "ok");
  Do("step 0.3");
  OpenWindow("CasinoLauncherIcon");
  EXPECT_EQ(BetText(), "BET: 50.00 $");
  EXPECT_EQ(Slot().BetValue, 50);
}

struct WinLine {
  Symbols symbols;
  int betState;
  std::array<bool, 3> outlines;
  bool jackpot;
  float won;
  const char* text;
};

// Every line of the pay table, each at a bet of its own; the pairs take every pair of reels.
const WinLine kWinLines[] = {
    {{0, 0, 4}, 0, {true, true, false}, false, 0.25f, "WON: 0.25 $"},
    {{0, 0, 0}, 2, {true, true, true}, true, 12.5f, "JACKPOT: 12.50 $"},
    {{1, 4, 1}, 1, {true, false, true}, false, 3.75f, "WON: 3.75 $"},
    {{1, 1, 1}, 3, {true, true, true}, true, 150, "JACKPOT: 150.00 $"},
    {{5, 2, 2}, 4, {false, true, true}, false, 12.5f, "WON: 12.50 $"},
    {{2, 2, 2}, 0, {true, true, true}, true, 5, "JACKPOT: 5.00 $"},
    {{3, 3, 5}, 3, {true, true, false}, false, 50, "WON: 50.00 $"},
    {{3, 3, 3}, 5, {true, true, true}, true, 2500, "JACKPOT: 2,500.00 $"},
    {{4, 0, 4}, 6, {true, false, true}, false, 200, "WON: 200.00 $"},
    {{4, 4, 4}, 1, {true, true, true}, true, 50, "JACKPOT: 50.00 $"},
    {{6, 5, 5}, 2, {false, true, true}, false, 5, "WON: 5.00 $"},
    {{5, 5, 5}, 4, {true, true, true}, true, 250, "JACKPOT: 250.00 $"},
    {{6, 2, 6}, 1, {true, false, true}, false, 25, "WON: 25.00 $"},
    {{6, 6, 6}, 6, {true, true, true}, true, 10000, "JACKPOT: 10,000.00 $"},
};

TEST_F(CasinoTest, EachLineOfThePayTablePaysItsMultipleOfTheBet) {
  Do("set BankPhone.Balance 20000");
  for (const WinLine& line : kWinLines) {
    SCOPED_TRACE(line.text);
    ASSERT_NO_FATAL_FAILURE(BetTo(line.betState));
    const float bet = CasinoRowSpin::kBetLadder[static_cast<size_t>(line.betState)];
    const float before = Balance();
    ASSERT_NO_FATAL_FAILURE(SpinOn(line.symbols));
    FramesUntilAtRest(3);
    EXPECT_EQ(PitchOf(line.jackpot ? "LongWin" : "ShortWin"), line.jackpot ? 1.5f : 1.75f);
    Do("step " + std::to_string(kWholeSpin));
    ASSERT_FALSE(Slot().Spinning);
    EXPECT_EQ(Outlines(), line.outlines);
    EXPECT_EQ(Jackpot(), line.jackpot);
    EXPECT_EQ(WonText(), line.text);
    EXPECT_FLOAT_EQ(Slot().WON_VALUE, line.won);
    EXPECT_NEAR(Balance(), before - bet + line.won, 1e-3);
  }
}

TEST_F(CasinoTest, TheReelsRunDownAndStopFromLeftToRightOnTheSymbolsDrawn) {
  ASSERT_NO_FATAL_FAILURE(SpinThrough({1, 2, 3}));
  ASSERT_NO_FATAL_FAILURE(SpinOn({4, 5, 4}));
  // The strips start where the last spin left them showing: on its symbols.
  EXPECT_EQ(Slot().LastResultImage_1->sprite, Sprite::FindByName(assets::kSlotSymbols[1]));
  EXPECT_EQ(Slot().LastResultImage_3->sprite, Sprite::FindByName(assets::kSlotSymbols[3]));
  std::array<int, 3> stopped{};
  for (int reel = 1; reel <= 3; ++reel) {
    SCOPED_TRACE("reel " + std::to_string(reel));
    EXPECT_GT(StripHeight(reel), 0);
    stopped[static_cast<size_t>(reel - 1)] = FramesUntilAtRest(reel);
    EXPECT_EQ(PitchOf("SlotStop"), 3);
    const bool judged = reel == 3;
    EXPECT_EQ(Outlines(), (std::array<bool, 3>{judged, false, judged})) << "judged when the last reel stops";
  }
  EXPECT_GT(stopped[0], 0);
  EXPECT_GT(stopped[1], 0) << "reel 2 stops after reel 1";
  EXPECT_GT(stopped[2], 0) << "reel 3 stops after reel 2";
  EXPECT_TRUE(Slot().Spinning) << "the machine rests a moment after the last reel";
  Do("step 0.2");
  EXPECT_FALSE(Slot().Spinning);
  // Each reel rests on its own symbol.
  EXPECT_EQ(Slot().row_1_1_result_imag->sprite, Sprite::FindByName(assets::kSlotSymbols[4]));
  EXPECT_EQ(Slot().row_2_2_result_image->sprite, Sprite::FindByName(assets::kSlotSymbols[5]));
  EXPECT_EQ(Slot().row_3_3_result_image->sprite, Sprite::FindByName(assets::kSlotSymbols[4]));
}

TEST_F(CasinoTest, ALosingSpinKeepsTheLastTextAndPutsTheWinAway) {
  const float before = Balance();
  ASSERT_NO_FATAL_FAILURE(SpinThrough({0, 1, 2}));
  EXPECT_EQ(WonText(), "VOR ADAVOVO");
  EXPECT_FLOAT_EQ(Balance(), before - 1);
  Do("set BankPhone.Balance 100");
  ASSERT_NO_FATAL_FAILURE(SpinThrough({2, 2, 2}));
  EXPECT_EQ(WonText(), "JACKPOT: 5.00 $");
  ASSERT_TRUE(Jackpot());
  ASSERT_NO_FATAL_FAILURE(SpinThrough({6, 5, 4}));
  EXPECT_EQ(WonText(), "JACKPOT: 5.00 $");
  EXPECT_FALSE(Jackpot());
  EXPECT_EQ(Outlines(), (std::array<bool, 3>{false, false, false}));
  EXPECT_FLOAT_EQ(Slot().WON_VALUE, 0);
  EXPECT_FLOAT_EQ(Balance(), 100 - 1 + 5 - 1);
}

struct SpinPurse {
  const char* name;
  float balance;
  bool spins;
};
const SpinPurse kSpinPurses[] = {
    {"ExactlyTheBet", 10, true},
    {"ACentShort", 9.99f, false},
};

class CasinoPurses : public CasinoTest, public ::testing::WithParamInterface<SpinPurse> {};

TEST_P(CasinoPurses, TheBalanceMayGoDownToNothingButNotBelow) {
  const SpinPurse& purse = GetParam();
  ASSERT_NO_FATAL_FAILURE(BetTo(3));
  Do("set BankPhone.Balance " + std::to_string(purse.balance));
  NextDrawIs({0, 1, 2});
  Click("CasinoSpin");
  EXPECT_EQ(Slot().Spinning, purse.spins);
  EXPECT_NEAR(Balance(), purse.spins ? 0 : purse.balance, 1e-4);
  EXPECT_EQ(Alerted("Not enough money"), !purse.spins);
  if (!purse.spins) return;
  // Pressed again during the spin: no second bet, and the player hears that the money is gone.
  Do("step 0.5");
  Click("CasinoSpin");
  EXPECT_NEAR(Balance(), 0, 1e-4);
  EXPECT_TRUE(Alerted("Not enough money"));
}

INSTANTIATE_TEST_SUITE_P(Casino, CasinoPurses, ::testing::ValuesIn(kSpinPurses),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(CasinoTest, PressingSpinDuringASpinTakesNoSecondBet) {
  Do("set BankPhone.Balance 50");
  ASSERT_NO_FATAL_FAILURE(SpinOn({0, 1, 2}));
  Do("step 0.3");
  Click("CasinoSpin");
  Do("step " + std::to_string(kWholeSpin));
  EXPECT_FLOAT_EQ(Balance(), 49);
}

TEST_F(CasinoTest, ASpinCutOffByClosingTheWindowIsNeitherJudgedNorPaid) {
  Do("set BankPhone.Balance 100");
  ASSERT_NO_FATAL_FAILURE(SpinOn({6, 6, 6}));
  Do("step 0.4");
  ASSERT_EQ(Do("click CasinoWindow/TitleBar/WindowClose"), "ok");
  Do("step 2");
  EXPECT_FLOAT_EQ(Balance(), 99) << "the bet stays paid, the jackpot is never paid";
  EXPECT_FLOAT_EQ(Slot().WON_VALUE, 0);
  OpenWindow("CasinoLauncherIcon");
  EXPECT_FALSE(Slot().Spinning);
  EXPECT_EQ(WonText(), "VOR ADAVOVO");
  EXPECT_FALSE(Jackpot());
  EXPECT_EQ(Outlines(), (std::array<bool, 3>{false, false, false}));
  EXPECT_GT(StripHeight(3), 0) << "the strips wait at their start";
  // The machine plays on.
  ASSERT_NO_FATAL_FAILURE(SpinThrough({3, 3, 5}));
  EXPECT_EQ(WonText(), "WON: 5.00 $");
  EXPECT_FLOAT_EQ(Balance(), 99 - 1 + 5);
}

TEST_F(CasinoTest, TheLabelsSpeakRussianAndFollowAChangeOfLanguage) {
  Do("set BankPhone.Balance 20000");
  ASSERT_NO_FATAL_FAILURE(BetTo(1));
  ASSERT_NO_FATAL_FAILURE(SpinThrough({6, 2, 6}));
  ASSERT_EQ(Do("call LanguageManager.SetLanguage 1"), "ok");
  EXPECT_EQ(BetText(), "Ставка: 2,50 $") << "the decimal comma, as beside the win";
  EXPECT_EQ(WonText(), "Выигрыш: 25,00 $");
  ASSERT_NO_FATAL_FAILURE(BetTo(6));
  EXPECT_EQ(BetText(), "Ставка: 100,00 $");
  ASSERT_NO_FATAL_FAILURE(SpinThrough({6, 6, 6}));
  EXPECT_EQ(WonText(), std::string("МЕГА ВЫИГРЫШ: 10") + kNbsp + "000,00 $");
  ASSERT_EQ(Do("click CasinoWindow/TitleBar/WindowClose"), "ok");
  Do("step 0.3");
  OpenWindow("CasinoLauncherIcon");
  EXPECT_EQ(WonText(), "VOR ADAVOVO");
  ASSERT_EQ(Do("call LanguageManager.SetLanguage 0"), "ok");
  EXPECT_EQ(BetText(), "BET: 100.00 $");
}

// 343 outcomes are equally likely: three alike in 7, exactly two alike in 126, none in 210; the
// mean payout is 567/343 of the bet. Each count must lie within five standard deviations.
TEST_F(CasinoTest, TheOddsOverManySeededSpinsAreTheMachines) {
  constexpr int kSpins = 34300;
  Do("set BankPhone.Balance 100000");
  world().random().Seed(343);
  // With frames of a whole second a spin is through in three.
  ASSERT_EQ(Do("fps 1"), "ok");
  const std::string spin = "click " + In("CasinoSpin");
  std::array<int, 4> byOutlines{};  // spins by the number of reels outlined
  double paid = 0;
  for (int i = 0; i < kSpins; ++i) {
    ASSERT_EQ(Do(spin), "ok");
    Do("frames 2");
    ASSERT_FALSE(Slot().Spinning) << "spin " << i;
    const int outlined = (Slot().WonRowOutline_1->activeSelf() ? 1 : 0) +
                         (Slot().WonRowOutline_2->activeSelf() ? 1 : 0) +
                         (Slot().WonRowOutline_3->activeSelf() ? 1 : 0);
    ++byOutlines[static_cast<size_t>(outlined)];
    paid += Slot().WON_VALUE;
  }
  Do("fps 60");
  auto within = [](int count, double p) {
    const double expected = kSpins * p;
    const double sd = std::sqrt(kSpins * p * (1 - p));
    return ::testing::AssertionResult(std::fabs(count - expected) <= 5 * sd)
           << count << " against " << expected << " +- " << 5 * sd;
  };
  EXPECT_TRUE(within(byOutlines[3], 7.0 / 343));
  EXPECT_TRUE(within(byOutlines[2], 126.0 / 343));
  EXPECT_TRUE(within(byOutlines[0], 210.0 / 343));
  EXPECT_EQ(byOutlines[1], 0);
  // The payout per spin has a standard deviation of about 6.55 bets.
  EXPECT_NEAR(paid / kSpins, 567.0 / 343, 5 * 6.55 / std::sqrt(kSpins));
}

}  // namespace
}  // namespace fl::test
