/*
 * Runs a spin as a chain: SPIN takes the bet, draws all three results at once and starts one
 * Rotate routine per strip, so the moving reels only reveal what is already decided. The routine
 * of the last strip closes the chain: Won compares the results, PayWin credits the bank and
 * SpinDelay unlocks the machine. Until then Spinning keeps ChangeBet and SPIN from touching the
 * bet or the results, so a win is paid on the bet that was taken.
 */
#include "money/casino_row_spin.h"

#include <string>

#include "content/alert_strings.h"
#include "content/casino_strings.h"
#include "kit/label_text.h"
#include "kit/show.h"
#include "money/alerts.h"
#include "money/bank_phone.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "ui/audio_ui_source.h"
#include "ui/number_format.h"

namespace fl {
namespace {

constexpr float kStopPitch = 3;
constexpr float kStopVolume = 1;
constexpr float kShortWinPitch = 1.75f;
constexpr float kLongWinPitch = 1.5f;
constexpr float kWinVolume = 1;
constexpr double kSpinEndDelay = 0.15;  // real seconds after the evaluation
constexpr int kLastBet = static_cast<int>(CasinoRowSpin::kBetLadder.size()) - 1;
// The strip whose stop ends the spin: the scene lets it run longest.
constexpr std::string_view kLastRow = "row_3";

void ShowSymbolSprite(Image* image, Sprite* sprite) {
  if (image) image->sprite = sprite;
}

}  // namespace

void CasinoRowSpin::OnEnable() {
  // A step of zero keeps the chosen bet but derives BetValue from BetState again, pulls a state
  // outside the ladder back into it and writes the label.
  ChangeBet(0);
  wonShown_ = WonShown::kTitle;
  ShowWon();
  Spinning = false;
  PutStripsAtStart();
  ShowOutlines(false, false, false);
  Hide(JackpotWonEffects);
}

void CasinoRowSpin::OnLanguageChanged() {
  ShowBet();
  ShowWon();
}

void CasinoRowSpin::ChangeBet(int _value) {
  if (Spinning) return;
  // Past either end the bet jumps to the opposite end: 6 + 1 gives 7, which becomes 0 and a bet of
  // 1, while 0 - 1 becomes 6 and a bet of 100. A larger overshoot is not carried over, so 5 + 4
  // also gives 0.
  BetState += _value;
  if (BetState < 0) {
    BetState = kLastBet;
  } else if (BetState > kLastBet) {
    BetState = 0;
  }
  BetValue = kBetLadder[static_cast<size_t>(BetState)];
  ShowBet();
}

// The balance is looked at before the spin in progress: a player short of the bet hears so even
// while the reels run.
void CasinoRowSpin::SPIN() {
  if (Spinning) {
    const BankPhone* bank = BankPhone::Instance();
    // The running spin's bet has already been taken: with 12 dollars and a bet of 10, a second
    // press finds 2 left and raises the alert. Affords itself takes nothing.
    if (!bank || !bank->Affords(BetValue, Afford::kPriceUpToBalance)) RaiseAlert(alert::kNoMoney);
    return;
  }
  // Paying comes first, so a refused bet leaves the reels, the outlines and the last win as they
  // were.
  if (!SpendAtBank(BetValue, Afford::kPriceUpToBalance, PaySound::kSilent)) return;
  Spinning = true;
  WON_VALUE = 0;
  ShowOutlines(false, false, false);
  Hide(JackpotWonEffects);
  // Must come before the draw, while the results still hold the old symbols. PutStripsAtStart then
  // lifts each strip until its last cell fills the window, and because that cell shows the symbol
  // the reel rested on, the jump is not seen.
  ShowLastResults();
  Random& random = world().random();
  row_1_result = random.Range(0, kSymbolCount);
  row_2_result = random.Range(0, kSymbolCount);
  row_3_result = random.Range(0, kSymbolCount);
  SetResultImage();
  PutStripsAtStart();
  StartRoutine(Rotate(row_1, startPos_1));
  StartRoutine(Rotate(row_2, startPos_2));
  StartRoutine(Rotate(row_3, startPos_3));
}

// In these names the first digit is the strip and the second the reel whose symbol the cell shows.
// With results 4, 1 and 6 the third strip gets 6, 1 and 4 in its top cells, from the top down.
void CasinoRowSpin::SetResultImage() {
  ShowSymbolSprite(row_1_1_result_imag, SymbolSprite(row_1_result));
  ShowSymbolSprite(row_2_1_result_image, SymbolSprite(row_1_result));
  ShowSymbolSprite(row_3_1_result_image, SymbolSprite(row_1_result));
  ShowSymbolSprite(row_2_2_result_image, SymbolSprite(row_2_result));
  ShowSymbolSprite(row_3_2_result_image, SymbolSprite(row_2_result));
  ShowSymbolSprite(row_3_3_result_image, SymbolSprite(row_3_result));
}

// Runs on real time, so a spin takes as long whatever the time scale.
Routine CasinoRowSpin::Rotate(SceneObject* _rect, SceneObject* _startPos) {
  if (!_rect || !_startPos) co_return;
  const float x = _startPos->EnsureRect().anchoredPosition.x;
  // The run begins wherever the strip hangs now, so PutStripsAtStart has to come first. The
  // scene's start heights of 1000, 1800 and 2600 units at 3500 per second take about 0.29, 0.51
  // and 0.74 seconds.
  float y = _rect->EnsureRect().anchoredPosition.y;
  while (y > 0) {
    y -= kStripSpeed * time().unscaledDeltaTime;
    _rect->EnsureRect().anchoredPosition = {x, y};
    co_await WaitFrame();
  }
  // The last step usually overshoots: at 60 frames a second a step is about 58 units, and a run
  // from 1000 ends near -50. Setting 0 lines the top cell up with the window.
  _rect->EnsureRect().anchoredPosition = {x, 0};
  PlayUiSound(StopRotateClip, kStopPitch, kStopVolume);
  // The last strip is recognised by its object's name, so renaming it in the scene would leave the
  // spin without its evaluation.
  if (_rect->name() != kLastRow) co_return;
  // The strips now rest on this spin's symbols: the next spin starts from them.
  ShowLastResults();
  Won();
  StartRoutine(SpinDelay());
}

Routine CasinoRowSpin::SpinDelay() {
  co_await WaitRealSeconds(kSpinEndDelay);
  Spinning = false;
}

void CasinoRowSpin::Won() {
  const int a = row_1_result;
  const int b = row_2_result;
  const int c = row_3_result;
  if (a == b && b == c) {
    ShowOutlines(true, true, true);
    PlayUiSound(LongWonClip, kLongWinPitch, kWinVolume);
    SetJackpotResult(a);
    return;
  }
  // Three alike are already handled, so at most one of these pairs can match and their order does
  // not matter.
  if (a == b) {
    ShowOutlines(true, true, false);
  } else if (b == c) {
    ShowOutlines(false, true, true);
  } else if (a == c) {
    ShowOutlines(true, false, true);
  } else {
    return;  // nothing alike: the label keeps the last win, or the name
  }
  PlayUiSound(ShortWonClip, kShortWinPitch, kWinVolume);
  // The pairs a == b and a == c both contain a; only b == c needs b. So 3, 5, 5 pays symbol 5 at 1
  // times the bet, and 3, 5, 3 pays symbol 3 at 5 times.
  SetWonResult(b == c ? b : a);
}

void CasinoRowSpin::SetWonResult(int _result) {
  // This is also callable by name with any number, so the index is checked before it reaches the
  // pay table.
  if (_result < 0 || _result >= kSymbolCount) return;
  PayWin(kPayouts[static_cast<size_t>(_result)].two, WonShown::kWin);
}

void CasinoRowSpin::SetJackpotResult(int _result) {
  if (_result < 0 || _result >= kSymbolCount) return;
  PayWin(kPayouts[static_cast<size_t>(_result)].three, WonShown::kJackpot);
  Show(JackpotWonEffects);
}

void CasinoRowSpin::PayWin(float multiple, WonShown shown) {
  // The amount and the kind of win are set first because ShowWon reads both. A win can be smaller
  // than the bet: two of symbol 0 on a bet of 10 pay 2.50, while three of symbol 6 pay 1000.
  WON_VALUE = BetValue * multiple;
  wonShown_ = shown;
  ShowWon();
  if (BankPhone* bank = BankPhone::Instance()) bank->AddBalance(WON_VALUE);
}

void CasinoRowSpin::ShowBet() const {
  const int language = CurrentLanguage();
  WriteLabelIn(BetText, Filled(text::CasinoBet, {FormatMoney(BetValue, language)}), language);
}

void CasinoRowSpin::ShowWon() const {
  const int language = CurrentLanguage();
  switch (wonShown_) {
    case WonShown::kTitle: WriteLabelIn(WonText, Filled(text::CasinoTitle, {}), language); break;
    case WonShown::kWin:
      WriteLabelIn(WonText, Filled(text::CasinoWon, {FormatPaid(WON_VALUE, language)}), language);
      break;
    case WonShown::kJackpot:
      WriteLabelIn(WonText, Filled(text::CasinoJackpot, {FormatPaid(WON_VALUE, language)}), language);
      break;
  }
}

void CasinoRowSpin::ShowOutlines(bool first, bool second, bool third) const {
  // All three are written on each call, so no outline of an earlier win stays lit beside a new
  // one.
  SetShown(WonRowOutline_1, first);
  SetShown(WonRowOutline_2, second);
  SetShown(WonRowOutline_3, third);
}

void CasinoRowSpin::PutStripsAtStart() const {
  const std::array<std::pair<SceneObject*, SceneObject*>, 3> strips = {
      {{row_1, startPos_1}, {row_2, startPos_2}, {row_3, startPos_3}}};
  for (const auto& [strip, start] : strips) {
    if (strip && start) strip->EnsureRect().anchoredPosition = start->EnsureRect().anchoredPosition;
  }
}

void CasinoRowSpin::ShowLastResults() const {
  ShowSymbolSprite(LastResultImage_1, SymbolSprite(row_1_result));
  ShowSymbolSprite(LastResultImage_2, SymbolSprite(row_2_result));
  ShowSymbolSprite(LastResultImage_3, SymbolSprite(row_3_result));
}

Sprite* CasinoRowSpin::SymbolSprite(int symbol) const {
  // The sprite list is filled by the scene and may be shorter than the symbol count, so its own
  // size is the limit. Its order must match kPayouts, or a reel would show one symbol and pay for
  // another.
  if (symbol < 0 || symbol >= static_cast<int>(rowSprites.size())) return nullptr;
  return rowSprites[static_cast<size_t>(symbol)];
}

}  // namespace fl

using fl::CasinoRowSpin;

FL_REGISTER(CasinoRowSpin) {
  FL_FIELD(row_1);
  FL_FIELD(row_2);
  FL_FIELD(row_3);
  FL_FIELD(row_1_1_result_imag);
  FL_FIELD(row_2_1_result_image);
  FL_FIELD(row_2_2_result_image);
  FL_FIELD(row_3_1_result_image);
  FL_FIELD(row_3_2_result_image);
  FL_FIELD(row_3_3_result_image);
  FL_FIELD(row_1_result);
  FL_FIELD(row_2_result);
  FL_FIELD(row_3_result);
  FL_FIELD(rowSprites);
  FL_FIELD(LastResultImage_1);
  FL_FIELD(LastResultImage_2);
  FL_FIELD(LastResultImage_3);
  FL_FIELD(startPos_1);
  FL_FIELD(startPos_2);
  FL_FIELD(startPos_3);
  FL_FIELD(Spinning);
  FL_FIELD(StopRotateClip);
  FL_FIELD(WonRowOutline_1);
  FL_FIELD(WonRowOutline_2);
  FL_FIELD(WonRowOutline_3);
  FL_FIELD(ShortWonClip);
  FL_FIELD(LongWonClip);
  FL_FIELD(BetText);
  FL_FIELD(BetValue);
  FL_FIELD(BetState);
  FL_FIELD(WON_VALUE);
  FL_FIELD(WonText);
  FL_FIELD(JackpotWonEffects);
  // The scene's buttons reach ChangeBet and SPIN through these names as strings, so a rename here
  // has to be made there too.
  FL_OP(ChangeBet);
  FL_OP(SPIN);
  FL_OP(SetResultImage);
  FL_OP(Won);
  FL_OP(SetWonResult);
  FL_OP(SetJackpotResult);
}
