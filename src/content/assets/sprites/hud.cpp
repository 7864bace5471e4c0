// The heads-up display's buttons and the tool wheel's four choices: small drawings of the things
// themselves, lit from above with a soft shadow, readable on the dark panels of the display.
#include "content/assets/names.h"
#include "content/assets/recipes.h"
#include "content/assets/sprites/common.h"

namespace fl::assets {

namespace {

// Draws six icons for the display as solid little objects. A drawing usually names its shapes
// first, casts one shadow from their joined outline, and then lights each part in its own colour,
// with parts that cover a joint painted last. HudSprites ties the functions to name constants, so
// the drawings hold no names themselves.
constexpr int kHudIconSize = 128;
constexpr Rgba kSkin = Hex(0xf6c49a);
constexpr Rgba kWood = Hex(0xc68b59);
constexpr Rgba kStraw = Hex(0xe9c46a);
constexpr Rgba kBinder = Hex(0xd62828);
constexpr Rgba kSteel = Hex(0xdfe3ea);

// Casts the shadow slightly below the shape. Pass the parts of one object as a single Union:
// separate shadows would darken where they overlap, and one cast late would fall on parts already
// painted.
template <class S>
void Drop(Canvas& c, const S& shape) {
  c.Shadow(shape, {0.0f, 0.02f}, 4.0f, 0.35f);
}

ImageData PhoneIcon(int) {
  return DrawIcon(kHudIconSize, [](Canvas& c) {
    const RoundRect body{{0.5f, 0.5f}, {0.21f, 0.36f}, 0.07f};
    const RoundRect screen{{0.5f, 0.47f}, {0.165f, 0.26f}, 0.025f};
    Drop(c, body);
    Lit(c, body, Hex(0x3d405b), 0.2f);
    c.Fill(Outline{body, 0.007f}, WithAlpha(kWhite, 0.22f));
    c.Fill(screen, Linear({0.35f, 0.22f}, palette::kSky, {0.65f, 0.74f}, palette::kBlue));
    // A glint across the glass.
    c.Fill(Meet{screen, Polygon{{{0.3f, 0.21f}, {0.5f, 0.21f}, {0.3f, 0.52f}}}}, WithAlpha(kWhite, 0.28f));
    c.Fill(Capsule{{0.45f, 0.175f}, {0.55f, 0.175f}, 0.012f}, Hex(0x8d99ae));
    c.Fill(Circle{{0.5f, 0.79f}, 0.03f}, Hex(0x8d99ae));
  });
}

// The wheel itself: four coloured quarters round a hub, one for each tool.
ImageData ToolsIcon(int) {
  return DrawIcon(kHudIconSize, [](Canvas& c) {
    const V2 mid{0.5f, 0.5f};
    const Rgba colours[] = {palette::kYellow, palette::kSky, palette::kCoral, palette::kLeaf};
    // A full disc stands in for the quarters, giving one round shadow that also fills the gaps
    // between them.
    Drop(c, Circle{mid, 0.38f});
    for (int i = 0; i < 4; ++i) {
      // The first quarter is centred straight up and the rest follow clockwise: yellow on top,
      // then sky, coral and leaf. Starting 0.09 late and spanning 0.18 less than a right angle
      // leaves an even gap of 0.18 radians between neighbours.
      const float a0 = -0.75f * kPi + i * kPi / 2 + 0.09f;
      // Removing the middle out to 0.15 leaves a clear ring around the hub, whose radius is 0.1.
      const Cut quarter{SectorShape(mid, 0.38f, a0, a0 + kPi / 2 - 0.18f), Circle{mid, 0.15f}};
      Lit(c, quarter, colours[i], 0.12f);
    }
    c.Fill(Circle{mid, 0.1f}, Vertical(0.4f, kWhite, 0.6f, palette::kSilver));
  });
}

ImageData PauseIcon(int) {
  return DrawIcon(kHudIconSize, [](Canvas& c) {
    const RoundRect left{{0.37f, 0.5f}, {0.085f, 0.26f}, 0.05f};
    const RoundRect right{{0.63f, 0.5f}, {0.085f, 0.26f}, 0.05f};
    // Both shadows go down before either bar, so neither falls on the other bar.
    Drop(c, left);
    Drop(c, right);
    Lit(c, left, palette::kSilver, 0.12f);
    Lit(c, right, palette::kSilver, 0.12f);
  });
}

ImageData HandIcon(int) {
  return DrawIcon(kHudIconSize, [](Canvas& c) {
    const RoundRect palm{{0.5f, 0.6f}, {0.165f, 0.17f}, 0.09f};
    const Capsule index{{0.38f, 0.27f}, {0.38f, 0.56f}, 0.045f};
    const Capsule middle{{0.47f, 0.21f}, {0.47f, 0.56f}, 0.046f};
    const Capsule ring{{0.56f, 0.24f}, {0.56f, 0.56f}, 0.045f};
    const Capsule little{{0.645f, 0.33f}, {0.645f, 0.58f}, 0.04f};
    const Capsule thumb{{0.25f, 0.43f}, {0.36f, 0.66f}, 0.05f};
    // A Union joins two shapes, hence the nesting. Lighting the fingers and palm as one shape
    // avoids seams where they overlap.
    const Union hand{Union{Union{palm, thumb}, Union{index, middle}}, Union{ring, little}};
    const RoundRect cuff{{0.5f, 0.835f}, {0.17f, 0.06f}, 0.03f};
    Drop(c, Union{hand, cuff});
    Lit(c, hand, kSkin, 0.1f);
    // The lines where the fingers meet the palm.
    for (const float x : {0.425f, 0.515f, 0.6f}) {
      // Each x lies about halfway between two neighbouring fingers: 0.425 is between 0.38 and
      // 0.47.
      c.Fill(Capsule{{x, 0.42f}, {x, 0.5f}, 0.006f}, WithAlpha(Shade(kSkin, -0.35f), 0.6f));
    }
    Lit(c, cuff, palette::kBlue, 0.18f);
  });
}

ImageData BroomIcon(int) {
  return DrawIcon(kHudIconSize, [](Canvas& c) {
    // Drawn upright, then leant over as a broom stands against a wall.
    const V2 pivot{0.5f, 0.5f};
    // Every part must turn by this same angle about the same pivot, or the broom comes apart.
    const float lean = 0.5f;
    const Turn handle{Capsule{{0.5f, 0.07f}, {0.5f, 0.6f}, 0.03f}, pivot, lean};
    const Turn bristles{Polygon{{{0.39f, 0.64f}, {0.61f, 0.64f}, {0.71f, 0.92f}, {0.29f, 0.92f}}}, pivot, lean};
    const Turn binder{RoundRect{{0.5f, 0.625f}, {0.125f, 0.04f}, 0.02f}, pivot, lean};
    Drop(c, Union{Union{handle, bristles}, binder});
    Lit(c, handle, kWood, 0.2f);
    Lit(c, bristles, kStraw, 0.15f);
    for (int i = 0; i < 5; ++i) {
      const float x = 0.41f + 0.045f * static_cast<float>(i);
      // Bristle lines fan out from the middle: the one at x = 0.41 ends about 0.038 further left,
      // and the one at 0.59 as far to the right.
      const float spread = (x - 0.5f) * 1.5f;
      c.Fill(Turn{Capsule{{x, 0.69f}, {x + spread * 0.28f, 0.89f}, 0.007f}, pivot, lean}, Shade(kStraw, -0.3f));
    }
    // Comes last to hide the gap between the handle's end and the top of the bristles.
    Lit(c, binder, kBinder, 0.2f);
  });
}

ImageData RollerIcon(int) {
  return DrawIcon(kHudIconSize, [](Canvas& c) {
    const RoundRect sleeve{{0.46f, 0.27f}, {0.27f, 0.1f}, 0.06f};
    // The wire leaves the sleeve's right end at 0.73, bends down and back to the middle, and stops
    // just above the grip. It is painted first so that the sleeve and grip cover its ends.
    const Stroke frame{{{0.73f, 0.27f}, {0.82f, 0.27f}, {0.82f, 0.47f}, {0.5f, 0.5f}, {0.5f, 0.58f}}, 0.022f};
    const Capsule grip{{0.5f, 0.6f}, {0.5f, 0.88f}, 0.055f};
    Drop(c, Union{Union{sleeve, frame}, grip});
    c.Fill(frame, Vertical(0.27f, kSteel, 0.58f, palette::kGrey));
    Lit(c, grip, Hex(0x2b2d42), 0.25f);
    Lit(c, sleeve, palette::kTeal, 0.2f);
    // The nap of the sleeve, and a drip of its paint.
    for (int i = 0; i < 6; ++i) {
      const float x = 0.26f + 0.08f * static_cast<float>(i);
      c.Fill(Meet{Capsule{{x, 0.19f}, {x, 0.35f}, 0.008f}, sleeve}, WithAlpha(Shade(palette::kTeal, -0.3f), 0.5f));
    }
    c.Fill(Ellipse{{0.4f, 0.22f}, {0.16f, 0.025f}}, WithAlpha(kWhite, 0.3f), 2.0f);
  });
}

}  // namespace

// The position in kToolIcons decides which tool receives a drawing, so these indices must follow
// the order of that array.
std::vector<ImageRecipe> HudSprites() {
  return OfSize(kHudIconSize, kHudIconSize,
                {
                    {kPhoneButtonIcon, PhoneIcon},
                    {kToolsButtonIcon, ToolsIcon},
                    {kPauseButtonIcon, PauseIcon},
                    {kToolIcons[0], HandIcon},
                    {kToolIcons[2], BroomIcon},
                    {kToolIcons[3], RollerIcon},
                });
}

}  // namespace fl::assets
