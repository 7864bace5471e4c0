/*
 * Puts a full-size backdrop with a drifting caption and an accent underline on a canvas of its
 * own, and hands the screen back switched off, so the caller decides when loading starts.
 */
#include "frame/loading_scene.h"

#include "frame/level_loader.h"
#include "kit/builder.h"
#include "ui/top_down_ui_animation.h"

namespace fl {
namespace {

constexpr int kLoadingLayer = 100;
constexpr Color kBackdrop = Color::FromBytes(14, 16, 22);

}  // namespace

SceneObject& BuildLoadingScreen(World& world, std::string levelName) {
  Ui canvas = Ui::Canvas(world, "LoadingCanvas", kLoadingLayer);
  Ui screen = canvas.Child("LoadingScreen").Stretch().Box(kBackdrop);
  screen.Add<LevelLoader>([&](LevelLoader& l) { l.LevelName = std::move(levelName); });
  Ui label = screen.Child("LoadingText").Anchor(0.5f, 0.5f).At(0, 10).Size(900, 90);
  label.Text(text::Loading, style::kBanner);
  label.Add<TopDownUIAnimation>([](TopDownUIAnimation& a) {
    a.MoveY = 26;
    a._duration = 0.6f;
    a.Type = Ease::InOutSine;
  });
  screen.Child("Underline").Anchor(0.5f, 0.5f).At(0, -52).Size(180, 6).Box(palette::kAccent).Passive();
  // The screen is switched off and returned, not the canvas above it, so activating the returned
  // object is enough.
  screen.Active(false);
  return screen.object();
}

}  // namespace fl
