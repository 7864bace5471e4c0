/*
 * Runs the overlay once per activation. OnEnable repaints the start colours, empties the bar and
 * starts Tick, which fills it frame by frame and then hands over to two tweens. The longer tween
 * ends in Complete, which switches the object off, and OnDisable cancels whichever fade is still
 * held by its id.
 */
#include "desktop/shell/app_launch_loader.h"

#include "platform/core/reflection.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"

namespace fl {
namespace {

void Paint(Image* image, const Color& color) {
  if (image) image->color = color;
}

}  // namespace

void AppLaunchLoader::OnEnable() {
  Paint(BackgroundImage, ColorBackground);
  Paint(ImageBackgroundImage, ColorImageBackground);
  Paint(img, ColorImage);
  if (img) img->SetFillAmount(0);
  StartRoutine(Tick());
}

// A window closed while its overlay was fading opens next time with a fresh overlay.
void AppLaunchLoader::OnDisable() {
  world().tweens().Cancel(fadeImage_);
  world().tweens().Cancel(fadeBackground_);
}

Routine AppLaunchLoader::Tick() {
  // Without an img there is nothing to fill, so the overlay goes straight to its fade.
  while (img && img->fillAmount < 1) {
    img->SetFillAmount(img->fillAmount + time().deltaTime * kFillRate);
    co_await WaitFrame();
  }
  if (img) img->SetFillAmount(1);
  Paint(ImageBackgroundImage, ZeroAlphaColor);
  TweenSystem& tweens = world().tweens();
  fadeImage_ =
      tweens.Value(&object(), ColorImage, ZeroAlphaColor, 0.1f, [this](const Color& c) { Paint(img, c); }).id();
  // The background waits 0.2 s and fades for 0.5 s, so Complete comes about 0.7 s after the bar is
  // full, well after the bar's own 0.1 s fade.
  fadeBackground_ = tweens
                        .Value(&object(), ColorBackground, ZeroAlphaColor, 0.5f,
                               [this](const Color& c) { Paint(BackgroundImage, c); })
                        .SetDelay(0.2f)
                        .SetOnComplete([this] { Complete(); })
                        .id();
}

void AppLaunchLoader::Complete() { object().SetActive(false); }

}  // namespace fl

using fl::AppLaunchLoader;

FL_REGISTER(AppLaunchLoader) {
  FL_FIELD(BackgroundImage);
  FL_FIELD(ImageBackgroundImage);
  FL_FIELD(img);
  FL_FIELD(ColorBackground);
  FL_FIELD(ColorImageBackground);
  FL_FIELD(ColorImage);
  FL_FIELD(ZeroAlphaColor);
  FL_OP(Complete);
}
