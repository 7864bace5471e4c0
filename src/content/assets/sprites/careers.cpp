// Career pictures: the clip categories of the short-clip app, the rival streamers of the team
// fights, and the faces of the hacker attack and the crashed computer.
#include <cmath>

#include "content/assets/random.h"
#include "content/assets/recipes.h"
#include "content/assets/sprites/common.h"

namespace fl::assets {

namespace {

// Used for every picture here except the two tapping sprites, which are drawn at twice the side.
constexpr int kCareerSize = 128;

ImageData Dance(int) {
  return DrawIcon(kCareerSize, [](Canvas& c) {
    RoundTile(c, Hex(0xff70a6), Hex(0x9d0191));
    // The cord ends at 0.26 and its round cap adds 0.01, which just reaches the top of the ball at
    // 0.27.
    c.Fill(Capsule{{0.5f, 0.15f}, {0.5f, 0.26f}, 0.01f}, kWhite);
    const Circle ball{{0.5f, 0.48f}, 0.21f};
    c.Shadow(ball, {0, 0.015f}, 3.5f, 0.25f);
    c.Fill(ball, Radial({0.44f, 0.4f}, 0.28f, kWhite, Hex(0xc0c6d0)));
    // The rows are straight lines from y = 0.3 to 0.66, clipped to the ball. The columns are
    // ellipses with half widths up to 0.21, the ball's own radius, which makes the grid look
    // curved. The added 0.001 keeps the middle ellipse from having no width at all.
    for (int i = -3; i <= 3; ++i) {
      c.Fill(Meet{Capsule{{0.2f, 0.48f + 0.06f * i}, {0.8f, 0.48f + 0.06f * i}, 0.004f}, ball}, Hex(0x8d99ae));
      c.Fill(Meet{Outline{Ellipse{{0.5f, 0.48f}, {std::abs(0.07f * i) + 0.001f, 0.21f}}, 0.004f}, ball}, Hex(0x8d99ae));
    }
    // An inner radius about a quarter of the outer one makes the four points thin, so the star
    // reads as a glint.
    c.Fill(Polygon{StarPoints({0.43f, 0.4f}, 0.05f, 0.012f, 4, 0)}, kWhite);
    c.Fill(Polygon{StarPoints({0.78f, 0.26f}, 0.05f, 0.012f, 4, 0)}, Hex(0xffd166));
    c.Fill(Polygon{StarPoints({0.22f, 0.72f}, 0.04f, 0.01f, 4, 0)}, Hex(0xffd166));
  });
}

ImageData Cooking(int) {
  return DrawIcon(kCareerSize, [](Canvas& c) {
    RoundTile(c, Hex(0xffb347), Hex(0xe85d04));
    // Three round puffs and the upright part are merged into one shape, so Glyphs receives the hat
    // whole and the band separately.
    const Union hat{Union{Circle{{0.38f, 0.38f}, 0.12f}, Circle{{0.62f, 0.38f}, 0.12f}},
                    Union{Circle{{0.5f, 0.31f}, 0.14f}, RoundRect{{0.5f, 0.55f}, {0.16f, 0.12f}, 0.02f}}};
    const RoundRect band{{0.5f, 0.7f}, {0.17f, 0.05f}, 0.02f};
    Glyphs(c, kWhite, hat, band);
    c.Fill(Capsule{{0.42f, 0.5f}, {0.42f, 0.62f}, 0.012f}, Hex(0xdee2e6));
    c.Fill(Capsule{{0.58f, 0.5f}, {0.58f, 0.62f}, 0.012f}, Hex(0xdee2e6));
  });
}

ImageData Joke(int) {
  return DrawIcon(kCareerSize, [](Canvas& c) {
    RoundTile(c, Hex(0xffe066), Hex(0xf3a712));
    // The corner radius equals the half width, so both ends of the microphone head are fully
    // round.
    const RoundRect head{{0.5f, 0.34f}, {0.1f, 0.14f}, 0.1f};
    // The lower part of a circle, open at the top to hold the head. Its lowest point is 0.4 + 0.15
    // = 0.55, where the stem begins.
    const Arc cradle{{0.5f, 0.4f}, 0.15f, 0.1f * kPi, 0.9f * kPi, 0.022f};
    const Capsule stem{{0.5f, 0.55f}, {0.5f, 0.72f}, 0.022f};
    const RoundRect foot{{0.5f, 0.74f}, {0.13f, 0.025f}, 0.025f};
    Glyphs(c, kWhite, head, cradle, stem, foot);
    // Five grille lines from y = 0.26 to 0.42, clipped because the head narrows towards its ends.
    for (int i = -2; i <= 2; ++i)
      c.Fill(Meet{Capsule{{0.4f, 0.34f + 0.04f * i}, {0.6f, 0.34f + 0.04f * i}, 0.006f}, head}, Hex(0xf3a712));
  });
}

ImageData Animals(int) {
  return DrawIcon(kCareerSize, [](Canvas& c) {
    RoundTile(c, Hex(0x95d5b2), Hex(0x2d6a4f));
    const Ellipse pad{{0.5f, 0.6f}, {0.15f, 0.12f}};
    // The four toes mirror each other about x = 0.5 with opposite tilts, so a change on one side
    // needs its twin on the other.
    Glyphs(c, kWhite, pad, Ellipse{{0.32f, 0.44f}, {0.055f, 0.075f}, -0.3f},
           Ellipse{{0.43f, 0.34f}, {0.055f, 0.08f}, -0.1f}, Ellipse{{0.57f, 0.34f}, {0.055f, 0.08f}, 0.1f},
           Ellipse{{0.68f, 0.44f}, {0.055f, 0.075f}, 0.3f});
  });
}

ImageData Eduction(int) {
  return DrawIcon(kCareerSize, [](Canvas& c) {
    RoundTile(c, Hex(0x6c8cff), Hex(0x2b2d9e));
    const Polygon board{{{0.5f, 0.27f}, {0.82f, 0.42f}, {0.5f, 0.57f}, {0.18f, 0.42f}}};
    const Polygon cap{{{0.32f, 0.5f}, {0.68f, 0.5f}, {0.66f, 0.66f}, {0.5f, 0.7f}, {0.34f, 0.66f}}};
    Glyphs(c, kWhite, cap, board);
    // The cord runs from the middle of the board over its right side and hangs to 0.66, just
    // inside the tassel, whose top is at 0.65.
    c.Fill(Stroke{{{0.5f, 0.42f}, {0.74f, 0.48f}, {0.74f, 0.66f}}, 0.012f}, Hex(0xffd166));
    c.Fill(RoundRect{{0.74f, 0.69f}, {0.025f, 0.04f}, 0.012f}, Hex(0xffd166));
  });
}

ImageData Monetization(int) {
  return DrawIcon(kCareerSize, [](Canvas& c) {
    RoundTile(c, Hex(0x80ed99), Hex(0x1b7f4b));
    // The pile is painted from the bottom up, y going from 0.7 to 0.49, so each coin covers part
    // of the one beneath. In the opposite order the lower coins would lie on top.
    for (int k = 0; k < 4; ++k) {
      const float y = 0.7f - 0.07f * k;
      // The same ellipse, darker and 0.025 lower, shows below the face as the coin's edge.
      c.Fill(Ellipse{{0.42f, y + 0.025f}, {0.17f, 0.06f}}, Hex(0xc77d00));
      c.Fill(Ellipse{{0.42f, y}, {0.17f, 0.06f}}, Vertical(y - 0.06f, Hex(0xffe169), y + 0.06f, Hex(0xf4a261)));
    }
    const Circle coin{{0.64f, 0.42f}, 0.15f};
    c.Shadow(coin, {0, 0.015f}, 3.0f, 0.25f);
    c.Fill(coin, Radial({0.6f, 0.38f}, 0.2f, Hex(0xffe169), Hex(0xe09f3e)));
    c.Fill(Ring{coin.c, 0.115f, 0.01f}, Hex(0xc77d00));
    // Starting at -pi/2 points the star upwards, since y grows downwards. Taking the centre from
    // coin keeps the rim and the star in place if the coin moves.
    c.Fill(Polygon{StarPoints(coin.c, 0.07f, 0.03f, 5, -kPi / 2)}, Hex(0xc77d00));
  });
}

// The short-clip app's tapping circle: the disc that fills it, and the ring it fills up to.
constexpr int kTapSize = 256;

ImageData TapCircle(int) {
  return DrawIcon(kTapSize, [](Canvas& c) {
    // Its radius stays just under the 0.47 of TapRing. Both sprites have the same size and centre,
    // so they line up when laid over each other.
    const Circle disc{{0.5f, 0.5f}, 0.46f};
    c.Fill(disc, Radial({0.4f, 0.36f}, 0.62f, Hex(0x7ee8fa), Hex(0x1976d2)));
    c.Fill(Ellipse{{0.38f, 0.28f}, {0.16f, 0.07f}, -0.5f}, WithAlpha(kWhite, 0.35f), 3.0f);
  });
}

ImageData TapRing(int) {
  return DrawIcon(kTapSize, [](Canvas& c) {
    // A faint white disc, so the empty area inside the ring is still visible before anything fills
    // it.
    c.Fill(Circle{{0.5f, 0.5f}, 0.47f}, WithAlpha(Hex(0xffffff), 0.08f));
    c.Fill(Ring{{0.5f, 0.5f}, 0.47f, 0.018f}, Vertical(0.0f, Hex(0xffd166), 1.0f, Hex(0xff70a6)));
  });
}

// One rival's appearance. The colours are 0xRRGGBB numbers, turned into paint by Hex while
// drawing.
struct Look {
  uint32_t background, skin, hair, shirt;
  int style;  // hair style 0..3
};

// A streamer's portrait: shoulders, head, hair and a headset.
ImageData Rival(int variant) {
  constexpr Look kLooks[] = {
      {0x4cc9f0, 0xf1c27d, 0x3d2314, 0xef476f, 0},
      {0xffd166, 0x8d5524, 0x1b1b1b, 0x118ab2, 1},
      {0x9d4edd, 0xffdbac, 0xe76f51, 0x06d6a0, 2},
      {0x06d6a0, 0xc68642, 0xf4f1de, 0x3a0ca3, 3},
  };
  // Variants past the last row wrap round, so 5 would give row 1. The 4 must match the number of
  // rows, and the variant must not be negative, as the remainder would then be negative too.
  const Look look = kLooks[variant % 4];
  return DrawIcon(kCareerSize, [look](Canvas& c) {
    const Circle frame{{0.5f, 0.5f}, 0.46f};
    // The gradient's ends, 0.04 and 0.96, are the top and bottom of the frame, 0.5 - 0.46 and 0.5
    // + 0.46.
    c.Fill(frame, Vertical(0.04f, Shade(Hex(look.background), 0.25f), 0.96f, Shade(Hex(look.background), -0.15f)));
    const Rgba skin = Hex(look.skin), hair = Hex(look.hair);
    // The ellipse reaches well below the picture, so it is cut by the round frame and only the
    // shoulders remain.
    c.Fill(Meet{Ellipse{{0.5f, 0.98f}, {0.34f, 0.26f}}, frame}, Hex(look.shirt));
    c.Fill(RoundRect{{0.5f, 0.7f}, {0.07f, 0.08f}, 0.03f}, Shade(skin, -0.1f));
    // Long hair has to be painted before the head, so that the face covers its middle and only the
    // sides show. The same style adds its fringe in the switch below.
    if (look.style == 2) c.Fill(Ellipse{{0.5f, 0.52f}, {0.25f, 0.3f}}, hair);
    const Ellipse head{{0.5f, 0.45f}, {0.19f, 0.22f}};
    c.Fill(head, Radial({0.45f, 0.4f}, 0.3f, Shade(skin, 0.1f), Shade(skin, -0.08f)));
    switch (look.style) {
      // The rectangle cuts the ellipse off at y = 0.36, which gives a straight fringe above the
      // eyes at 0.46.
      case 0: c.Fill(Meet{Ellipse{{0.5f, 0.33f}, {0.21f, 0.15f}}, RectFrom(0, 0, 1, 0.36f)}, hair); break;
      case 1:
        // Seven curls in steps of pi/6 from pi to 2 pi, which follow the upper half of a circle
        // from the left side over the top to the right.
        for (int i = 0; i < 7; ++i) c.Fill(Circle{Polar({0.5f, 0.36f}, 0.17f, kPi + i * kPi / 6), 0.07f}, hair);
        break;
      case 2: c.Fill(Meet{Ellipse{{0.44f, 0.3f}, {0.24f, 0.13f}, 0.2f}, RectFrom(0, 0, 1, 0.38f)}, hair); break;
      default:
        c.Fill(Polygon{{{0.3f, 0.36f},
                        {0.36f, 0.2f},
                        {0.5f, 0.14f},
                        {0.66f, 0.2f},
                        {0.71f, 0.36f},
                        {0.6f, 0.28f},
                        {0.4f, 0.3f}}},
               hair);
    }
    c.Fill(Ellipse{{0.43f, 0.46f}, {0.022f, 0.03f}}, kInk);
    c.Fill(Ellipse{{0.57f, 0.46f}, {0.022f, 0.03f}}, kInk);
    c.Fill(Arc{{0.5f, 0.52f}, 0.07f, 0.2f * kPi, 0.8f * kPi, 0.012f}, Hex(0x7f1d1d));
    // The headband comes after the hair so that it lies on top. Its ends are at about x = 0.27 and
    // 0.73, where the ear cups cover them.
    c.Fill(Arc{{0.5f, 0.44f}, 0.23f, 1.05f * kPi, 1.95f * kPi, 0.02f}, Hex(0x2b2d42));
    c.Fill(RoundRect{{0.28f, 0.48f}, {0.035f, 0.06f}, 0.03f}, Hex(0x2b2d42));
    c.Fill(RoundRect{{0.72f, 0.48f}, {0.035f, 0.06f}, 0.03f}, Hex(0x2b2d42));
    // The microphone arm, a curve from the left ear cup to a point beside the mouth.
    c.Fill(Stroke{QuadPoints({0.28f, 0.53f}, {0.3f, 0.62f}, {0.42f, 0.6f}), 0.01f}, Hex(0x2b2d42));
    // The rim is drawn last, over the edge where the shirt meets the frame.
    c.Fill(Ring{{0.5f, 0.5f}, 0.455f, 0.012f}, WithAlpha(kWhite, 0.9f));
  });
}

ImageData Hacker(int) {
  return DrawIcon(kCareerSize, [](Canvas& c) {
    const Circle frame{{0.5f, 0.5f}, 0.46f};
    c.Fill(frame, Radial({0.5f, 0.6f}, 0.5f, Hex(0x1b4332), Hex(0x081c15)));
    Rng rng("Hacker");
    // Forty thin streaks of falling code. They are clipped because the square they are drawn in
    // has corners outside the frame: the point (0.1, 0.1) is about 0.57 from the centre, beyond
    // the radius of 0.46.
    for (int i = 0; i < 40; ++i) {
      const float x = rng.Range(0.1f, 0.9f), y = rng.Range(0.1f, 0.9f);
      c.Fill(Meet{RectFrom(x, y, x + 0.012f, y + rng.Range(0.02f, 0.06f)), frame},
             WithAlpha(Hex(0x52b788), rng.Range(0.2f, 0.5f)));
    }
    const Polygon hood{
        {{0.5f, 0.12f}, {0.74f, 0.3f}, {0.8f, 0.62f}, {0.9f, 0.95f}, {0.1f, 0.95f}, {0.2f, 0.62f}, {0.26f, 0.3f}}};
    // The hood widens to the bottom of the picture, so it needs the frame's outline. It also hides
    // the streaks behind it, which is why it follows the loop.
    c.Fill(Meet{hood, frame}, Vertical(0.12f, Hex(0x343a40), 0.95f, Hex(0x111111)));
    c.Fill(Ellipse{{0.5f, 0.46f}, {0.15f, 0.19f}}, Hex(0x050505));
    c.Fill(Ellipse{{0.44f, 0.45f}, {0.035f, 0.016f}, 0.3f}, Hex(0x80ffdb));
    c.Fill(Ellipse{{0.56f, 0.45f}, {0.035f, 0.016f}, -0.3f}, Hex(0x80ffdb));
    // A faint, wide ellipse over both eyes that reads as their glow on the dark face.
    c.Fill(Ellipse{{0.5f, 0.45f}, {0.12f, 0.05f}}, WithAlpha(Hex(0x80ffdb), 0.15f), 6.0f);
    c.Fill(RoundRect{{0.5f, 0.82f}, {0.2f, 0.07f}, 0.02f}, Hex(0x495057));
    c.Fill(Ellipse{{0.5f, 0.8f}, {0.03f, 0.025f}}, WithAlpha(kWhite, 0.6f));
    c.Fill(Ring{{0.5f, 0.5f}, 0.455f, 0.012f}, Hex(0x52b788));
  });
}

ImageData CrashScreen(int) {
  return DrawIcon(kCareerSize, [](Canvas& c) {
    const RoundRect monitor{{0.5f, 0.42f}, {0.38f, 0.27f}, 0.04f};
    c.Shadow(monitor, {0, 0.02f}, 4.0f, 0.3f);
    c.Fill(monitor, Hex(0x343a40));
    // The screen is the monitor's own shape shrunk by 0.035, so the bezel keeps the same width all
    // round and follows any change to the monitor.
    c.Fill(Inflate{monitor, -0.035f}, Vertical(0.18f, Hex(0x4895ef), 0.66f, Hex(0x1d4ed8)));
    c.Fill(RoundRect{{0.5f, 0.76f}, {0.05f, 0.07f}, 0.01f}, Hex(0x495057));
    c.Fill(RoundRect{{0.5f, 0.84f}, {0.2f, 0.03f}, 0.03f}, Hex(0x343a40));
    // Each eye is a pair of crossed strokes over the same square, 0.06 on a side.
    c.Fill(Capsule{{0.36f, 0.33f}, {0.42f, 0.39f}, 0.014f}, kWhite);
    c.Fill(Capsule{{0.42f, 0.33f}, {0.36f, 0.39f}, 0.014f}, kWhite);
    c.Fill(Capsule{{0.58f, 0.33f}, {0.64f, 0.39f}, 0.014f}, kWhite);
    c.Fill(Capsule{{0.64f, 0.33f}, {0.58f, 0.39f}, 0.014f}, kWhite);
    // These angles lie in the upper half of the circle, so the mouth turns down. The smile in
    // Rival uses the lower half.
    c.Fill(Arc{{0.5f, 0.6f}, 0.1f, 1.2f * kPi, 1.8f * kPi, 0.016f}, kWhite);
  });
}

}  // namespace

// OfSize gives one size to a whole list, so the two sizes are built as separate lists and joined,
// with the tapping sprites first.
std::vector<ImageRecipe> CareerSprites() {
  std::vector<ImageRecipe> sprites =
      OfSize(kTapSize, kTapSize, {{"ClipTapCircle", TapCircle}, {"ClipTapRing", TapRing}});
  const std::vector<ImageRecipe> careers = OfSize(kCareerSize, kCareerSize,
                                                  {
                                                      {"ClipCategoryDance", Dance},
                                                      {"ClipCategoryCooking", Cooking},
                                                      {"ClipCategoryJoke", Joke},
                                                      {"ClipCategoryAnimals", Animals},
                                                      {"ClipCategoryEduction", Eduction},
                                                      {"ClipCategoryMonetization", Monetization},
                                                      {"RivalAvatar1", Rival, 0},
                                                      {"RivalAvatar2", Rival, 1},
                                                      {"RivalAvatar3", Rival, 2},
                                                      {"RivalAvatar4", Rival, 3},
                                                      {"Hacker", Hacker},
                                                      {"CrashScreen", CrashScreen},
                                                  });
  sprites.insert(sprites.end(), careers.begin(), careers.end());
  return sprites;
}

}  // namespace fl::assets
