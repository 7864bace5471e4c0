// The needs panel of the heads-up display and the four overlays a need at zero brings up.
#include <array>

#include "content/assets/names.h"
#include "kit/builder.h"
#include "kit/scene_parts.h"
#include "life/chores/sleepy.h"
#include "life/life_module.h"
#include "life/needs.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "ui/shown_together.h"

namespace fl {
namespace {

// BuildNeeds puts these two in place of the defaults in Needs: a need's icon dims to a faint red
// at 0.3 alpha, not to the faded white the class starts with.
constexpr Color kIconFull{1, 1, 1, 1};
constexpr Color kIconLow{1, 0.35f, 0.35f, 0.3f};
constexpr float kPanelWidth = 470;
// Heights count down from the panel's top edge. The fourth row starts at -132 - 3 * 50 = -282,
// which still fits the 340 high panel; a fifth would not.
constexpr float kRowTop = -132;
constexpr float kNeedRowStep = 50;

// What one row needs to be built. The member pointers say which images of Needs it fills, so
// BuildRow serves the four needs alike.
struct NeedRow {
  const char* name;
  const LocalText* caption;
  std::string_view icon;
  Color color;
  Image* Needs::*fill;
  Image* Needs::*iconImage;
};

// The order here is the order on the panel, from the top. The icon numbers are written out by
// hand, so moving a row takes its icon along.
const std::array<NeedRow, 4> kRows = {{
    {"Hunger", &text::Hunger, assets::kNeedIcons[0], palette::kHunger, &Needs::hungerFill, &Needs::hungerImg},
    {"Toilet", &text::Toilet, assets::kNeedIcons[1], palette::kToilet, &Needs::toiletFill, &Needs::toiletImg},
    {"Sleep", &text::Sleep, assets::kNeedIcons[2], palette::kSleep, &Needs::sleepFill, &Needs::sleepImg},
    {"Shower", &text::Shower, assets::kNeedIcons[3], palette::kShower, &Needs::showerFill, &Needs::showerImg},
}};

// A track with a bar over it; returns the bar.
Image& Meter(Ui parent, const std::string& name, float x, float y, float width, float height, const Color& color) {
  // The size is given to the track alone; the bar stretches over it and follows.
  Ui track = parent.Child(name + "Track").Anchor(0, 1).At(x, y).Size(width, height).Box(palette::kTrack).Passive();
  return track.Child(name + "Bar").Stretch().Bar(color).image();
}

void BuildRow(Ui panel, Needs& needs, const NeedRow& row, int index) {
  const float y = kRowTop - kNeedRowStep * static_cast<float>(index);
  const std::string name = row.name;
  needs.*row.iconImage = &panel.Child(name + "Icon").Anchor(0, 1).At(24, y + 6).Size(44, 44).Icon(row.icon).image();
  panel.Child(name + "Name")
      .Anchor(0, 1)
      .At(80, y)
      .Size(130, 32)
      .Text(*row.caption, style::kLabel.Left().In(palette::kTextDim));
  needs.*row.fill = &Meter(panel, name, 214, y - 7, 230, 18, row.color);
}

void BuildPanel(Ui ui, Needs& needs) {
  Ui panel = ui.Child("NeedsPanel").Anchor(0, 1).At(28, -28).Size(kPanelWidth, 340).Box(palette::kPanel);
  Ui face = panel.Child("MoodFace").Anchor(0, 1).At(22, -20).Size(88, 88).Icon(assets::kMoodFaces[0]);
  needs.positiveImg = &face.image();
  for (std::string_view name : assets::kMoodFaces) needs.positiveSprites.push_back(Sprite::FindByName(name));
  Ui level = panel.Child("LevelText").Anchor(0, 1).At(128, -22).Size(310, 46);
  level.Words(Filled(text::Level.en, {"0"}), style::kSubheadingLarge.Left());
  needs.LevelText = &level.label();
  needs.ExpImage = &Meter(panel, "Exp", 130, -80, 314, 14, palette::kExperience);
  for (size_t i = 0; i < kRows.size(); ++i) BuildRow(panel, needs, kRows[i], static_cast<int>(i));
}

// An overlay's caption, each at a height of its own so that several needs at zero stack their
// captions one above the other. The captions are a layer over every overlay, shown and hidden
// with their own: a tint, a smudge or the drooping eyelids of another need never dim them.
void Caption(Ui captions, Ui overlay, const LocalText& caption, const Color& captionColor, float captionY) {
  Ui backing = captions.Child(overlay.object().name() + "Caption")
                   .Anchor(0.5f, 0)
                   .At(0, captionY)
                   .Size(900, 60)
                   .Box(palette::kPanel)
                   .Passive()
                   .Active(false);
  backing.Child("Caption").Stretch().Text(caption, style::kSubheading.In(captionColor));
  overlay.Add<ShownTogether>([&](ShownTogether& t) { t.companions = {&backing.object()}; });
}

// The overlays are what a player notices first, so each looks unlike the others.
Ui Overlay(Ui ui, const char* name) { return ui.Child(name).Stretch().Active(false); }

// Darkened edges: bands laid over each other grow darker towards the border.
void Vignette(Ui overlay, const Color& shade, int layers, float step) {
  Ui edges = overlay.Child("Edges").Stretch();
  for (int i = 1; i <= layers; ++i) {
    // Band i reaches 14 * i inwards for the sleepy overlay. The very border lies under all 14
    // bands, a point 100 from it under the 7 from i = 8 on, and beyond 196 nothing is shaded. With
    // ordinary blending at 0.085 alpha that makes about 0.71 and 0.46 dark.
    const float t = step * static_cast<float>(i);
    edges.Child("Top").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, t).Box(shade).Passive();
    edges.Child("Bottom").Anchors({0, 0}, {1, 0}).Pivot(0.5f, 0).Size(0, t).Box(shade).Passive();
    edges.Child("Left").Anchors({0, 0}, {0, 1}).Pivot(0, 0.5f).Size(t, 0).Box(shade).Passive();
    edges.Child("Right").Anchors({1, 0}, {1, 1}).Pivot(1, 0.5f).Size(t, 0).Box(shade).Passive();
  }
}

// The sleepy overlay's screen darkens in, then the eyes droop now and then: a light flicker to the
// darkness of the outline, then a heavy blink. Its caption stays readable over both.
Ui SleepyOverlay(Ui ui) {
  constexpr Color kNightClear = Color::FromBytes(6, 6, 24, 0);
  Ui overlay = ui.Child("SleepyScreen").Stretch().Active(false);
  Image& outline = overlay.Child("Outline").Stretch().Box(kNightClear).Passive().image();
  Image& eyelids = overlay.Child("Eyelids").Stretch().Box(kNightClear).Passive().image();
  Vignette(overlay, {0.02f, 0.02f, 0.08f, 0.085f}, 14, 14);
  overlay.Add<Sleepy>([&](Sleepy& s) {
    s.OutlineImage = &outline;
    s.OutlineLowColor = kNightClear;
    s.OutlineFullColor = Color::FromBytes(6, 6, 24, 90);
    s.SleepLowColor = kNightClear;
    s.SleepFullColor = Color::FromBytes(2, 2, 10, 215);
    s.SleepImage = &eyelids;
  });
  return overlay;
}

void Tint(Ui overlay, const Color& color) { overlay.Child("Tint").Stretch().Box(color).Passive(); }

void Smudges(Ui overlay) {
  struct Spot {
    float x, y, size;
  };
  // Positions are fractions of the screen, so the smudges keep their places at any screen shape;
  // sizes are in interface units. The second, at 0.93 and 0.16, sits low on the right.
  constexpr Spot kSpots[] = {{0.06f, 0.12f, 220}, {0.93f, 0.16f, 180}, {0.9f, 0.82f, 240},
                             {0.12f, 0.55f, 150}, {0.55f, 0.08f, 130}, {0.72f, 0.5f, 110}};
  Ui spots = overlay.Child("Smudges").Stretch();
  for (const Spot& s : kSpots) {
    spots.Child("Smudge").Anchor(s.x, s.y).Size(s.size, s.size).Icon("DirtSpot", {0.45f, 0.36f, 0.2f, 0.75f});
  }
}

void BuildOverlays(Ui ui, Needs& needs) {
  Ui hungry = Overlay(ui, "HungryScreen");
  Tint(hungry, {0.8f, 0.22f, 0.05f, 0.22f});
  Ui pee = Overlay(ui, "PeeScreen");
  Tint(pee, {0.98f, 0.84f, 0.12f, 0.18f});
  Ui sleepy = SleepyOverlay(ui);
  Ui dirty = Overlay(ui, "DirtinessScreen");
  Tint(dirty, {0.32f, 0.38f, 0.12f, 0.16f});
  Smudges(dirty);
  Ui captions = ui.Child("NeedCaptions").Stretch();
  Caption(captions, hungry, text::Starving, palette::kHunger, 150);
  Caption(captions, pee, text::NeedToilet, palette::kToilet, 220);
  Caption(captions, sleepy, text::Exhausted, palette::kSleep, 290);
  Caption(captions, dirty, text::NeedShower, palette::kShower, 360);
  needs.HungryScreen = &hungry.object();
  needs.PeeScreen = &pee.object();
  needs.SleepyScreen = &sleepy.object();
  needs.DirtinessScreen = &dirty.object();
}

void BuildNeeds(SceneParts& parts) {
  SceneObject* hud = parts.Get(key::kHUD);
  SceneObject* userInterface = parts.Get(key::kUserInterface);
  // Checked before anything is added, so a scene lacking either parent gets no half-built needs.
  if (!hud || !userInterface) return;
  // Not under the display the pause hides: the needs go on falling while the game is paused.
  Needs& needs = hud->AddChild("Needs").AddComponent<Needs>([](Needs& n) {
    n.imageFullColor = kIconFull;
    n.imageLowColor = kIconLow;
  });
  // The overlays come first, so that the panel, added later to the same parent, is not tinted by
  // them.
  BuildOverlays(Ui(*userInterface), needs);
  BuildPanel(Ui(*userInterface), needs);
}

}  // namespace

const ScenePart kNeedsPart{"needs", BuildNeeds, nullptr};
}  // namespace fl
