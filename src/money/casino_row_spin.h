#pragma once
// The slot machine on the computer: three reel strips (rows) of seven symbols. A spin pays the
// bet, draws a symbol for each reel, runs the strips down to rest one after the other and, when
// the third stops, pays two alike or three alike as a multiple of the bet. The bet steps along a
// ladder of seven amounts and wraps at both ends.
#include <array>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "settings/language_manager.h"

namespace fl {

class AudioClip;
class Image;
class Label;
class Sprite;

class CasinoRowSpin : public Component, public LanguageListener {
 public:
  static constexpr int kSymbolCount = 7;
  static constexpr std::array<float, 7> kBetLadder = {1, 2.5f, 5, 10, 25, 50, 100};
  // Multiples of the bet for each symbol: two reels alike, then all three.
  struct Payout {
    float two;
    float three;
  };
  static constexpr std::array<Payout, kSymbolCount> kPayouts = {{
      {0.25f, 2.5f},
      {1.5f, 15},
      {0.5f, 5},
      {5, 50},
      {2, 20},
      {1, 10},
      {10, 100},
  }};
  static constexpr float kStripSpeed = 3500;  // canvas units per real second

  SceneObject* row_1 = nullptr;
  SceneObject* row_2 = nullptr;
  SceneObject* row_3 = nullptr;
  Image* row_1_1_result_imag = nullptr;
  Image* row_2_1_result_image = nullptr;
  Image* row_2_2_result_image = nullptr;
  Image* row_3_1_result_image = nullptr;
  Image* row_3_2_result_image = nullptr;
  Image* row_3_3_result_image = nullptr;
  int row_1_result = 0;
  int row_2_result = 0;
  int row_3_result = 0;
  std::vector<Sprite*> rowSprites;
  Image* LastResultImage_1 = nullptr;
  Image* LastResultImage_2 = nullptr;
  Image* LastResultImage_3 = nullptr;
  SceneObject* startPos_1 = nullptr;
  SceneObject* startPos_2 = nullptr;
  SceneObject* startPos_3 = nullptr;
  bool Spinning = false;
  AudioClip* StopRotateClip = nullptr;
  SceneObject* WonRowOutline_1 = nullptr;
  SceneObject* WonRowOutline_2 = nullptr;
  SceneObject* WonRowOutline_3 = nullptr;
  AudioClip* ShortWonClip = nullptr;
  AudioClip* LongWonClip = nullptr;
  Label* BetText = nullptr;
  float BetValue = 1;
  int BetState = 0;
  float WON_VALUE = 0;
  Label* WonText = nullptr;
  SceneObject* JackpotWonEffects = nullptr;

  void OnEnable() override;
  void OnLanguageChanged() override;

  void ChangeBet(int _value);
  void SPIN();
  void SetResultImage();
  Routine Rotate(SceneObject* _rect, SceneObject* _startPos);
  Routine SpinDelay();
  void Won();
  void SetWonResult(int _result);
  void SetJackpotResult(int _result);

 private:
  // What the win label says: the machine's name, or the last two-alike or three-alike win.
  enum class WonShown { kTitle, kWin, kJackpot };

  void ShowBet() const;
  void ShowWon() const;
  void ShowOutlines(bool first, bool second, bool third) const;
  void PutStripsAtStart() const;
  // The cells each strip starts a spin from get the symbols the reels now show.
  void ShowLastResults() const;
  Sprite* SymbolSprite(int symbol) const;
  void PayWin(float multiple, WonShown shown);

  WonShown wonShown_ = WonShown::kTitle;
};

}  // namespace fl
