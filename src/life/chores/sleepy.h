#pragma once
// Drowsiness on the overlay of a player who has not slept: the outline darkens in over a second,
// then every fifteen seconds the eyes droop twice, a light flicker and a heavy blink.
#include <array>
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace fl {

class Image;

class Sleepy : public Component {
 public:
  static constexpr float kPulseSeconds = 15;  // real seconds between two droops

  Image* OutlineImage = nullptr;
  Color OutlineLowColor{0, 0, 0, 0};
  Color OutlineFullColor{0, 0, 0, 1};
  Color SleepLowColor{0, 0, 0, 0};
  Color SleepFullColor{0, 0, 0, 1};
  Image* SleepImage = nullptr;

  void OnEnable() override;
  void OnDisable() override;

  Routine Tick();

 private:
  uint64_t Fade(Image* image, const Color& from, const Color& to, float seconds, float delay);
  void CancelFades();

  std::array<uint64_t, 5> fades_{};  // the outline's, then the four of the sleep image
};

}  // namespace fl
