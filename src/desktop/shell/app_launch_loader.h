#pragma once
// The loading overlay over a window that has just opened: a bar fills in about two thirds of a
// second of game time, then the overlay fades away and leaves the window.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace fl {

class Image;

class AppLaunchLoader : public Component {
 public:
  static constexpr float kFillRate = 1.5f;  // fills per game second

  Image* BackgroundImage = nullptr;
  Image* ImageBackgroundImage = nullptr;
  Image* img = nullptr;
  Color ColorBackground{1, 1, 1, 1};
  Color ColorImageBackground{0.85f, 0.87f, 0.9f, 1};
  Color ColorImage{0.2f, 0.5f, 1, 1};
  Color ZeroAlphaColor{1, 1, 1, 0};

  void OnEnable() override;
  void OnDisable() override;
  Routine Tick();
  void Complete();

 private:
  uint64_t fadeImage_ = 0;
  uint64_t fadeBackground_ = 0;
};

}  // namespace fl
