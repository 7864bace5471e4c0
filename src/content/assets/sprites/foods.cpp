// The ten foods of the fridge and the market.
#include <cmath>
#include <utility>

#include "content/assets/random.h"
#include "content/assets/recipes.h"
#include "content/assets/sprites/common.h"

namespace fl::assets {

namespace {

// Paints ten food icons on square canvases, with positions and sizes given as fractions of the
// side and y growing downwards. Each drawing lays a ground shadow first and then works from back
// to front, so a later fill hides the edges and ends of an earlier one, and reordering the fills
// changes the picture. Scattered details such as seeds, spots and leaves come from a generator
// with a fixed seed, local to its drawing. FoodSprites pairs each drawing function with the name
// of its image and hands the functions over as recipes.
constexpr int kFoodSize = 128;

// The ellipse's sizes are half extents: the default shadow runs from 0.18 to 0.82 across and from
// 0.815 to 0.905 down. Call it before the food is painted, or it will darken the food instead of
// lying beneath it. Callers fit y and w to the base of their own drawing.
void GroundShadow(Canvas& c, float y = 0.86f, float w = 0.32f) {
  c.Fill(Ellipse{{0.5f, y}, {w, 0.045f}}, WithAlpha(kBlack, 0.18f), 5.0f);
}

void Sheen(Canvas& c, V2 at, V2 r, float angle = -0.5f, float alpha = 0.3f) {
  c.Fill(Ellipse{at, r, angle}, WithAlpha(kWhite, alpha), 2.5f);
}

// A lumpy round outline, for nuggets and leaves of lettuce.
Polygon Blob(V2 centre, V2 radius, Rng& rng, float wobble) {
  // The generator belongs to the caller, so each outline moves it on. An extra draw in here would
  // change the later outlines and spots of the same picture.
  std::vector<V2> pts;
  constexpr int kPoints = 28;
  // The number of lumps has to be whole: the sine then ends a full turn at the value it began
  // with, and the outline closes without a step. The phase turns the lumps so that two shapes with
  // equal counts still differ.
  const float phase = rng.Range(0, 6.28f), k = static_cast<float>(rng.Int(3, 6));
  // Stops one step short of the full turn, since the polygon joins its last point to its first.
  for (int i = 0; i < kPoints; ++i) {
    const float a = 2 * kPi * i / kPoints;
    // A wobble of 0.08 keeps this factor between 0.92 and 1.08, so a radius of 0.12 varies from
    // about 0.110 to 0.130.
    const float r = 1 + wobble * std::sin(a * k + phase);
    pts.push_back({centre.x + radius.x * r * std::cos(a), centre.y + radius.y * r * std::sin(a)});
  }
  return Polygon{std::move(pts)};
}

// Stacked from the bottom bun upwards, each layer overlapping the one below.
ImageData Burger(int) {
  return DrawIcon(kFoodSize, [](Canvas& c) {
    GroundShadow(c, 0.84f, 0.34f);
    Lit(c, RoundRect{{0.5f, 0.74f}, {0.33f, 0.07f}, 0.07f}, Hex(0xe09f3e));
    Lit(c, RoundRect{{0.5f, 0.63f}, {0.36f, 0.065f}, 0.06f}, Hex(0x6b3e26));
    // The straight upper edge at 0.55 is tucked under the lettuce painted next. The uneven lower
    // points hang over the patty, which spans 0.565 to 0.695.
    c.Fill(Polygon{{{0.15f, 0.55f},
                    {0.85f, 0.55f},
                    {0.8f, 0.61f},
                    {0.7f, 0.67f},
                    {0.63f, 0.6f},
                    {0.46f, 0.69f},
                    {0.37f, 0.6f},
                    {0.25f, 0.65f},
                    {0.2f, 0.6f}}},
           Hex(0xffc300));
    std::vector<V2> lettuce;
    for (int i = 0; i <= 24; ++i) {
      // The product is a float before the division, so the 25 points are evenly spaced from 0.14
      // to 0.86; i = 12 gives 0.5.
      const float x = 0.14f + 0.72f * i / 24;
      lettuce.push_back({x, 0.535f + 0.015f * std::sin(i * 1.9f)});
    }
    c.Fill(Stroke{lettuce, 0.03f}, Hex(0x70c850));
    c.Fill(RoundRect{{0.5f, 0.505f}, {0.33f, 0.028f}, 0.028f}, Hex(0xe63946));
    // The dome is the part of an ellipse above 0.47, and the flat rounded bar from 0.42 to 0.49
    // softens the corners left by that cut. Joining them into one shape lets a single gradient run
    // over both without a seam.
    const Union bun{Meet{Ellipse{{0.5f, 0.47f}, {0.37f, 0.28f}}, RectFrom(0.1f, 0.1f, 0.9f, 0.47f)},
                    RoundRect{{0.5f, 0.455f}, {0.37f, 0.035f}, 0.035f}};
    c.Fill(bun, Vertical(0.2f, Hex(0xf6bd60), 0.49f, Hex(0xd68a2e)));
    Sheen(c, {0.36f, 0.28f}, {0.1f, 0.04f});
    Rng rng("FoodBurger");
    for (int i = 0; i < 8; ++i) {
      const V2 at{rng.Range(0.25f, 0.75f), rng.Range(0.26f, 0.4f)};
      c.Fill(Ellipse{at, {0.018f, 0.009f}, rng.Range(-0.6f, 0.6f)}, Hex(0xfff3d6));
    }
  });
}

// The meat is centred on the given point and the bone runs along the positive x axis before
// turning. With y downwards a negative angle lifts the bone: -1.6 points it almost straight up,
// putting the knuckles about 0.215 above the centre.
void Drumstick(Canvas& c, V2 at, float angle) {
  // The shaft starts 0.08 from the centre, inside the meat's half length of 0.12, so the meat
  // painted afterwards covers the joint.
  const Union bone{Capsule{at + Rotate({0.08f, 0}, angle), at + Rotate({0.2f, 0}, angle), 0.024f},
                   Union{Circle{at + Rotate({0.215f, -0.022f}, angle), 0.024f},
                         Circle{at + Rotate({0.215f, 0.022f}, angle), 0.024f}}};
  c.Fill(bone, Hex(0xfff3e0));
  const Ellipse meat{at, {0.12f, 0.085f}, angle};
  c.Fill(meat, Radial(at - V2(0.03f, 0.03f), 0.14f, Hex(0xf2a541), Hex(0xb5651d)));
  // The seed comes from the position, so the three pieces get different spots: 0.36 and 0.34 give
  // about 394, while 0.62 and 0.3 give about 650. Moving a piece therefore also changes its spots.
  // The sum must not be negative, because it is converted to an unsigned number.
  Rng rng(static_cast<uint64_t>(at.x * 1000 + at.y * 100));
  for (int i = 0; i < 6; ++i) {
    c.Fill(Circle{at + Rotate({rng.Range(-0.07f, 0.07f), rng.Range(-0.05f, 0.05f)}, angle), 0.01f},
           WithAlpha(Hex(0x8a4b12), 0.6f));
  }
}

ImageData ChickenBucket(int) {
  return DrawIcon(kFoodSize, [](Canvas& c) {
    GroundShadow(c, 0.88f, 0.26f);
    // All three go in before the bucket, which hides their lower parts. The middle one comes last
    // so that it stands in front of the other two.
    Drumstick(c, {0.36f, 0.34f}, -2.4f);
    Drumstick(c, {0.62f, 0.3f}, -0.7f);
    Drumstick(c, {0.5f, 0.38f}, -1.6f);
    const Polygon bucket{{{0.23f, 0.43f}, {0.77f, 0.43f}, {0.69f, 0.88f}, {0.31f, 0.88f}}};
    c.Fill(bucket, kWhite);
    for (int i = 0; i < 5; ++i) {
      // Stripes are 0.055 wide and start every 0.11, leaving white gaps of the same width; the
      // last runs from 0.685 to 0.74. Meeting them with the bucket trims the outer ones to its
      // slanting sides.
      const float x = 0.245f + 0.11f * i;
      c.Fill(Meet{bucket, RectFrom(x, 0.4f, x + 0.055f, 0.9f)}, Hex(0xd62828));
    }
    // Shades the whole bucket after the stripes, so red and white darken together towards the
    // right.
    c.Fill(bucket, Linear({0.23f, 0}, WithAlpha(kBlack, 0.0f), {0.77f, 0}, WithAlpha(kBlack, 0.15f)));
    c.Fill(RoundRect{{0.5f, 0.43f}, {0.29f, 0.032f}, 0.03f}, Vertical(0.4f, kWhite, 0.46f, palette::kSilver));
    c.Fill(Circle{{0.5f, 0.64f}, 0.09f}, kWhite);
    c.Fill(Circle{{0.5f, 0.64f}, 0.065f}, Hex(0xd62828));
  });
}

ImageData FrenchFries(int) {
  return DrawIcon(kFoodSize, [](Canvas& c) {
    GroundShadow(c, 0.88f, 0.24f);
    Rng rng("FoodFrenchFries");
    for (int i = 0; i < 10; ++i) {
      const float x = 0.3f + 0.04f * i + rng.Range(-0.01f, 0.01f);
      const float top = rng.Range(0.16f, 0.3f);
      // Fries fan out from the middle: one at x = 0.3 gets a lean of -0.1 and one at 0.66 gets
      // 0.08, before up to 0.08 of random tilt either way.
      const float lean = (x - 0.5f) * 0.5f + rng.Range(-0.08f, 0.08f);
      // The centre sits half a length below the chosen top. An upright fry thus ends between 0.5
      // and 0.64, low enough for the carton to hide its foot.
      const RoundRect fry{{x, top + 0.17f}, {0.022f, 0.17f}, 0.01f, lean};
      Lit(c, fry, Hex(0xffd23f), 0.12f);
    }
    // The ellipse bites a curved dip into the carton's front, reaching down to 0.49 in the middle.
    // Fries show through the dip, so their feet must stay below it.
    const Cut carton{Polygon{{{0.25f, 0.44f}, {0.75f, 0.44f}, {0.67f, 0.88f}, {0.33f, 0.88f}}},
                     Ellipse{{0.5f, 0.41f}, {0.2f, 0.08f}}};
    c.Fill(carton, Vertical(0.44f, Hex(0xf25c54), 0.88f, Hex(0xc1121f)));
    c.Fill(Polygon{StarPoints({0.5f, 0.68f}, 0.08f, 0.035f, 5, -kPi / 2)}, Hex(0xffd166));
  });
}

ImageData Juice(int) {
  return DrawIcon(kFoodSize, [](Canvas& c) {
    GroundShadow(c, 0.88f, 0.2f);
    const Polygon glass{{{0.31f, 0.26f}, {0.69f, 0.26f}, {0.64f, 0.87f}, {0.36f, 0.87f}}};
    // The straw precedes the glass and the juice so that both tint the part of it standing inside.
    c.Fill(Capsule{{0.57f, 0.13f}, {0.53f, 0.6f}, 0.022f}, Hex(0xef476f));
    c.Fill(glass, WithAlpha(Hex(0xcaf0f8), 0.45f));
    // Shrinking the glass by 0.02 leaves a clear wall around the juice, and the rectangle sets its
    // level at 0.38.
    c.Fill(Meet{Inflate{glass, -0.02f}, RectFrom(0.2f, 0.38f, 0.8f, 0.9f)},
           Vertical(0.38f, Hex(0xffb347), 0.87f, Hex(0xf77f00)));
    c.Fill(Outline{glass, 0.008f}, WithAlpha(kWhite, 0.8f));
    c.Fill(Capsule{{0.37f, 0.35f}, {0.4f, 0.78f}, 0.012f}, WithAlpha(kWhite, 0.45f));
    const V2 slice{0.7f, 0.28f};
    c.Fill(Circle{slice, 0.11f}, Hex(0xff9f1c));
    c.Fill(Circle{slice, 0.09f}, Hex(0xffd8a8));
    for (int i = 0; i < 6; ++i) {
      // Six wedges sit 60 degrees apart, about 1.05 radians. Each spans 0.84, so a pale gap of
      // roughly 0.21 radians remains between neighbours.
      const float a = i * kPi / 3;
      c.Fill(Polygon{{slice, Polar(slice, 0.08f, a - 0.42f), Polar(slice, 0.08f, a + 0.42f)}}, Hex(0xffb347));
    }
  });
}

ImageData Noodles(int) {
  return DrawIcon(kFoodSize, [](Canvas& c) {
    GroundShadow(c, 0.88f, 0.3f);
    c.Fill(Capsule{{0.3f, 0.1f}, {0.58f, 0.5f}, 0.016f}, Hex(0x9c6644));
    c.Fill(Capsule{{0.4f, 0.08f}, {0.62f, 0.5f}, 0.016f}, Hex(0xb07d56));
    c.Fill(Ellipse{{0.5f, 0.52f}, {0.36f, 0.08f}}, Hex(0x9c5b2f));
    for (int i = 0; i < 6; ++i) {
      std::vector<V2> strand;
      for (int k = 0; k <= 14; ++k) {
        const float t = static_cast<float>(k) / 14;
        // The row number shifts the wave as well as the height, from -0.024 to 0.016, so that the
        // six strands cross instead of running parallel.
        strand.push_back({0.22f + 0.56f * t, 0.5f + 0.02f * std::sin(t * 14 + i * 1.3f) + 0.008f * (i - 3)});
      }
      c.Fill(Stroke{strand, 0.011f}, Hex(i % 2 == 0 ? 0xf6d365 : 0xf1c453));
    }
    std::vector<V2> lift;
    for (int k = 0; k <= 12; ++k) {
      const float t = static_cast<float>(k) / 12;
      // This strand climbs from the broth at 0.5 to 0.16, as if held up by the chopsticks.
      lift.push_back({0.56f + 0.012f * std::sin(t * 12), 0.5f - 0.34f * t});
    }
    c.Fill(Stroke{lift, 0.012f}, Hex(0xf6d365));
    c.Fill(Ellipse{{0.36f, 0.5f}, {0.07f, 0.04f}}, kWhite);
    c.Fill(Circle{{0.36f, 0.5f}, 0.028f}, Hex(0xffb703));
    for (const V2 at : {V2{0.6f, 0.49f}, V2{0.66f, 0.52f}, V2{0.45f, 0.53f}}) c.Fill(Circle{at, 0.014f}, Hex(0x57cc99));
    // Only the part of the ellipse below 0.53 is kept. It is painted after the noodles and
    // toppings, so they seem to sit inside the bowl.
    const Meet bowl{Ellipse{{0.5f, 0.52f}, {0.37f, 0.34f}}, RectFrom(0.1f, 0.53f, 0.9f, 0.9f)};
    c.Fill(bowl, Vertical(0.52f, Hex(0xe63946), 0.86f, Hex(0x9d0208)));
    c.Fill(Meet{bowl, RectFrom(0.1f, 0.62f, 0.9f, 0.66f)}, Hex(0xffd166));
    // Uses the same ellipse as the broth and comes last, covering the seam between broth and bowl.
    c.Fill(Outline{Ellipse{{0.5f, 0.52f}, {0.36f, 0.08f}}, 0.012f}, Hex(0xf25c54));
  });
}

ImageData Nuggets(int) {
  return DrawIcon(kFoodSize, [](Canvas& c) {
    GroundShadow(c, 0.86f, 0.36f);
    const Polygon tray{{{0.14f, 0.53f}, {0.86f, 0.53f}, {0.78f, 0.84f}, {0.22f, 0.84f}}};
    // One generator serves all five nuggets, so their outlines differ although they are built with
    // the same numbers.
    Rng rng("FoodNuggets");
    constexpr V2 kAt[] = {{0.29f, 0.44f}, {0.5f, 0.36f}, {0.7f, 0.44f}, {0.4f, 0.47f}, {0.6f, 0.47f}};
    for (const V2 at : kAt) {
      const Polygon n = Blob(at, {0.12f, 0.09f}, rng, 0.08f);
      c.Fill(n, Radial(at - V2(0.03f, 0.03f), 0.13f, Hex(0xf4b860), Hex(0xc47a2c)));
      for (int i = 0; i < 5; ++i) {
        c.Fill(Circle{at + V2(rng.Range(-0.07f, 0.07f), rng.Range(-0.05f, 0.05f)), 0.009f},
               WithAlpha(Hex(0x8a4b12), 0.5f));
      }
    }
    c.Fill(tray, Vertical(0.53f, Hex(0xffd166), 0.84f, Hex(0xf4a261)));
    c.Fill(RoundRect{{0.5f, 0.55f}, {0.37f, 0.025f}, 0.02f}, Hex(0xfff1c1));
    // The cup is an ellipse cut flat at 0.68; the sauce painted next covers that straight edge.
    c.Fill(Meet{Ellipse{{0.8f, 0.72f}, {0.11f, 0.12f}}, RectFrom(0.6f, 0.68f, 1.0f, 0.9f)}, Hex(0xf1faee));
    c.Fill(Ellipse{{0.8f, 0.69f}, {0.1f, 0.035f}}, Hex(0xd62828));
  });
}

ImageData Salad(int) {
  return DrawIcon(kFoodSize, [](Canvas& c) {
    GroundShadow(c, 0.86f, 0.32f);
    Rng rng("FoodSalad");
    constexpr uint32_t kGreens[] = {0x80b918, 0x55a630, 0xaacc00, 0x2b9348};
    for (int i = 0; i < 9; ++i) {
      const V2 at{0.24f + 0.065f * i, 0.44f + rng.Range(-0.06f, 0.02f)};
      // Each leaf turns about its own centre, so tilting it does not move it along the row. The
      // outline is drawn from the generator before the angle, an order the braces guarantee.
      c.Fill(Turn{Blob(at, {0.08f, 0.13f}, rng, 0.06f), at, rng.Range(-0.7f, 0.7f)}, Hex(kGreens[i % 4]));
    }
    for (const V2 at : {V2{0.38f, 0.45f}, V2{0.6f, 0.42f}}) {
      c.Fill(Circle{at, 0.065f}, Hex(0xe63946));
      c.Fill(Circle{at, 0.045f}, Hex(0xff6b6b));
      // A step of 2.1 radians is close to a third of a turn, which spreads the three seeds evenly.
      // The same angle tilts each seed to suit its place.
      for (int k = 0; k < 3; ++k)
        c.Fill(Ellipse{Polar(at, 0.025f, k * 2.1f), {0.009f, 0.014f}, k * 2.1f}, Hex(0xffd6a5));
    }
    for (const V2 at : {V2{0.5f, 0.5f}, V2{0.7f, 0.5f}}) {
      c.Fill(Circle{at, 0.05f}, Hex(0x2b9348));
      c.Fill(Circle{at, 0.04f}, Hex(0xd8f3dc));
    }
    const Meet bowl{Ellipse{{0.5f, 0.52f}, {0.38f, 0.33f}}, RectFrom(0.1f, 0.53f, 0.9f, 0.9f)};
    c.Fill(bowl, Vertical(0.53f, Hex(0x48cae4), 0.85f, Hex(0x0077b6)));
    c.Fill(RoundRect{{0.5f, 0.535f}, {0.38f, 0.02f}, 0.02f}, Hex(0x90e0ef));
  });
}

// Builds a short upright cylinder: a lower ellipse, a rectangle 0.06 high and an upper ellipse of
// equal width. The first two share a colour so that they read as one side wall, and smaller
// ellipses then add the rice and the filling.
void Maki(Canvas& c, V2 at, Rgba filling) {
  c.Fill(Ellipse{{at.x, at.y + 0.06f}, {0.13f, 0.1f}}, Hex(0x1b3a2a));
  c.Fill(RectFrom(at.x - 0.13f, at.y, at.x + 0.13f, at.y + 0.06f), Hex(0x1b3a2a));
  c.Fill(Ellipse{at, {0.13f, 0.1f}}, Hex(0x2d6a4f));
  c.Fill(Ellipse{at, {0.105f, 0.08f}}, Hex(0xfdfcf7));
  c.Fill(Ellipse{at, {0.05f, 0.038f}}, filling);
}

ImageData Sushi(int) {
  return DrawIcon(kFoodSize, [](Canvas& c) {
    GroundShadow(c, 0.86f, 0.38f);
    Lit(c, RoundRect{{0.5f, 0.74f}, {0.4f, 0.08f}, 0.04f}, Hex(0xc68b59), 0.1f);
    Maki(c, {0.3f, 0.53f}, Hex(0xff8c42));
    Maki(c, {0.52f, 0.6f}, Hex(0x90be6d));
    const RoundRect rice{{0.72f, 0.58f}, {0.13f, 0.07f}, 0.06f};
    c.Fill(rice, Vertical(0.5f, kWhite, 0.65f, Hex(0xe9e4d8)));
    const RoundRect fish{{0.72f, 0.5f}, {0.15f, 0.055f}, 0.05f, -0.08f};
    c.Fill(fish, Vertical(0.45f, Hex(0xffa07a), 0.56f, Hex(0xf4845f)));
    for (int i = 0; i < 4; ++i) {
      const float x = 0.63f + 0.055f * i;
      // Meeting each stripe with the fish keeps its ends from spilling onto the rice.
      c.Fill(Meet{Capsule{{x, 0.45f}, {x + 0.03f, 0.56f}, 0.006f}, fish}, WithAlpha(kWhite, 0.6f));
    }
  });
}

ImageData Chips(int) {
  return DrawIcon(kFoodSize, [](Canvas& c) {
    GroundShadow(c, 0.9f, 0.26f);
    // A pillow-shaped bag with crimped seams at the top and the bottom.
    std::vector<V2> pts;
    // The points must go round the bag in order: along the top, out to the right bulge, back along
    // the bottom and out to the left one. Running the second loop forwards would make the outline
    // cross itself. Even points lie on the outer edge and odd ones 0.035 further in, giving the
    // zigzag.
    for (int i = 0; i <= 10; ++i) pts.push_back({0.26f + 0.048f * i, i % 2 == 0 ? 0.12f : 0.155f});
    pts.push_back({0.76f, 0.5f});
    for (int i = 10; i >= 0; --i) pts.push_back({0.26f + 0.048f * i, i % 2 == 0 ? 0.88f : 0.845f});
    pts.push_back({0.24f, 0.5f});
    const Polygon bag{pts};
    c.Fill(bag, Linear({0.24f, 0}, Hex(0x4895ef), {0.76f, 0}, Hex(0x3a0ca3)));
    c.Fill(Meet{bag, RectFrom(0.2f, 0.12f, 0.8f, 0.2f)}, Hex(0xffd166));
    c.Fill(Meet{bag, RectFrom(0.2f, 0.8f, 0.8f, 0.9f)}, Hex(0xffd166));
    c.Fill(Circle{{0.5f, 0.5f}, 0.16f}, Hex(0xffd166));
    for (const auto& [at, turn] : {std::pair{V2{0.45f, 0.47f}, -0.5f}, std::pair{V2{0.55f, 0.55f}, 0.4f}}) {
      const Ellipse chip{at, {0.075f, 0.05f}, turn};
      c.Fill(chip, Radial(at - V2(0.02f, 0.02f), 0.09f, Hex(0xffe8a3), Hex(0xf4a261)));
      c.Fill(Outline{chip, 0.004f}, Hex(0xe09f3e));
    }
    c.Fill(Capsule{{0.32f, 0.25f}, {0.33f, 0.75f}, 0.02f}, WithAlpha(kWhite, 0.25f), 2.0f);
  });
}

ImageData Milk(int) {
  return DrawIcon(kFoodSize, [](Canvas& c) {
    GroundShadow(c, 0.88f, 0.26f);
    const Polygon side{{{0.6f, 0.35f}, {0.73f, 0.29f}, {0.73f, 0.8f}, {0.6f, 0.87f}}};
    const Polygon roof{{{0.45f, 0.2f}, {0.58f, 0.14f}, {0.73f, 0.29f}, {0.6f, 0.35f}}};
    const RoundRect front = RectFrom(0.29f, 0.35f, 0.6f, 0.87f, 0.01f);
    const Polygon gable{{{0.29f, 0.35f}, {0.45f, 0.2f}, {0.6f, 0.35f}}};
    c.Fill(side, Hex(0xc9d6ea));
    c.Fill(roof, Hex(0xdde6f3));
    c.Fill(front, Vertical(0.35f, kWhite, 0.87f, Hex(0xeef2f8)));
    c.Fill(gable, Hex(0xf4f7fb));
    c.Fill(Capsule{{0.45f, 0.195f}, {0.58f, 0.135f}, 0.014f}, Hex(0xb8c6dd));
    c.Fill(RectFrom(0.29f, 0.55f, 0.6f, 0.76f), Hex(0x4895ef));
    // Rises by 0.06 across the side, the same slant as the carton's own edges, and meets the front
    // label at 0.55 and 0.76.
    c.Fill(Polygon{{{0.6f, 0.55f}, {0.73f, 0.49f}, {0.73f, 0.7f}, {0.6f, 0.76f}}}, Hex(0x3a6fc4));
    std::vector<V2> drop{{0.445f, 0.575f}};
    // Seventeen points trace the round bottom from -36 to 216 degrees, leaving the top open. The
    // outline closes through the tip stored first, which gives the two straight flanks.
    for (int i = 0; i <= 16; ++i) drop.push_back(Polar({0.445f, 0.67f}, 0.045f, -kPi * 0.2f + kPi * 1.4f * i / 16));
    c.Fill(Polygon{drop}, kWhite);
  });
}

}  // namespace

// The declared size and the canvases share one constant, so they change together.
std::vector<ImageRecipe> FoodSprites() {
  return OfSize(kFoodSize, kFoodSize,
                {
                    {"FoodBurger", Burger},
                    {"FoodChickenBucket", ChickenBucket},
                    {"FoodFrenchFries", FrenchFries},
                    {"FoodJuice", Juice},
                    {"FoodNoodles", Noodles},
                    {"FoodNuggets", Nuggets},
                    {"FoodSalad", Salad},
                    {"FoodSushi", Sushi},
                    {"FoodChips", Chips},
                    {"FoodMilk", Milk},
                });
}

}  // namespace fl::assets
