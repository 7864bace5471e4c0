/*
 * Assembles an app's screen as a coloured header, a back button and an empty content area, and
 * returns that area rather than the screen for the app to fill.
 */
#include "kit/looks/phone_look.h"

#include "content/phone_strings.h"
#include "kit/text_styles.h"
#include "ui/scale_tween.h"

namespace fl::phone {
namespace {

constexpr float kAppOpenSeconds = 0.18f;
constexpr Color kWhite{1, 1, 1, 1};

}  // namespace

Ui AppScreen(Ui apps, const char* name, const LocalText& title, Color accent) {
  Ui screen = apps.Child(name).Stretch().Box(kApp);
  screen.Add<ScaleTween>([](ScaleTween& t) { t._duration = kAppOpenSeconds; });
  // Pinned to the top edge at full width: the zero is added to the parent's width, while the
  // height is absolute.
  Ui header =
      screen.Child("Header").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, kHeaderHeight).Box(accent).Passive();
  header.Child("Title").Stretch().Text(title, style::kSubheading.In(kWhite));
  Ui back = screen.Child("BackButton").Anchor(0, 1).At(6, -8).Size(80, 80).Button(palette::kClear);
  back.Caption(text::BackArrow, style::kSign.Regular().In(kWhite));
  back.Calls(screen.object(), "OnClose");
  // Stretched over the screen but shortened by the header and held at the bottom: a screen 1000
  // high leaves 904 for content.
  Ui content = screen.Child("Content").Anchors({0, 0}, {1, 1}).Pivot(0.5f, 0).Size(0, -kHeaderHeight);
  // Screens start closed; content can still be added under the hidden parent.
  screen.Active(false);
  return content;
}

}  // namespace fl::phone
