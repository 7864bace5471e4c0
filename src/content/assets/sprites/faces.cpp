// Faces: the three mood faces of the needs panel and the smileys of the stream card game.
#include "content/assets/recipes.h"
#include "content/assets/sprites/common.h"

namespace fl::assets {

namespace {

// Used to draw the faces and to register them, since the painters ignore their int argument.
constexpr int kFaceSize = 128;
constexpr Rgba kFaceInk = Hex(0x4a2c12);
constexpr Rgba kSunTop = Hex(0xffe066), kSunBottom = Hex(0xffb703);
constexpr Rgba kTear = Hex(0x4cc9f0);
constexpr Rgba kTongue = Hex(0xf2728c);

// Every face starts with this call, because the disc would cover features painted earlier. The
// gradient's centre lies up and to the left, on the same side as the pale gloss, so the light
// seems to come from there.
void Disc(Canvas& c, Rgba top, Rgba bottom) {
  const Circle face{{0.5f, 0.5f}, 0.44f};
  c.Shadow(face, {0.0f, 0.02f}, 5.0f, 0.28f);
  c.Fill(face, Radial({0.42f, 0.36f}, 0.6f, top, bottom));
  // A radius of 0.435 keeps this darker rim just inside the disc's edge at 0.44.
  c.Fill(Ring{{0.5f, 0.5f}, 0.435f, 0.008f}, WithAlpha(Shade(bottom, -0.25f), 0.5f));
  c.Fill(Ellipse{{0.38f, 0.24f}, {0.14f, 0.07f}, -0.5f}, WithAlpha(kWhite, 0.35f), 3.0f);
}

// The glint is placed and sized from r, so it keeps its position in smaller eyes. With the default
// it sits 0.0135 to the right and 0.026 above the centre.
void Eye(Canvas& c, V2 at, V2 r = {0.045f, 0.065f}) {
  c.Fill(Ellipse{at, r}, kFaceInk);
  c.Fill(Circle{{at.x + r.x * 0.3f, at.y - r.y * 0.4f}, r.x * 0.35f}, WithAlpha(kWhite, 0.9f));
}

// Closed eyes: a happy arch (^) or a sleepy curve (u).
void ClosedEye(Canvas& c, V2 at, bool arch) {
  if (arch) {
    // With y growing downward, angles around 1.5 pi are the top of the circle. Lowering the centre
    // by 0.03 puts the arch's peak 0.03 above the given point.
    c.Fill(Arc{{at.x, at.y + 0.03f}, 0.06f, 1.15f * kPi, 1.85f * kPi, 0.022f}, kFaceInk);
  } else {
    // The mirror image: the lower part of a circle whose centre is raised, so the curve hangs to
    // 0.03 below the point.
    c.Fill(Arc{{at.x, at.y - 0.03f}, 0.06f, 0.15f * kPi, 0.85f * kPi, 0.022f}, kFaceInk);
  }
}

// The point is the centre of the circle, not of the mouth: centre 0.5 with radius 0.21 puts the
// lowest point of the smile at 0.71.
void Smile(Canvas& c, V2 centre, float r, float a0 = 0.2f * kPi, float a1 = 0.8f * kPi) {
  c.Fill(Arc{centre, r, a0, a1, 0.028f}, kFaceInk);
}

// Uses the top of the circle, so the centre must lie below the mouth: at 0.86 with radius 0.2 the
// frown peaks at 0.66.
void Frown(Canvas& c, V2 centre, float r) { c.Fill(Arc{centre, r, 1.28f * kPi, 1.72f * kPi, 0.028f}, kFaceInk); }

// An open laughing mouth: a D shape with teeth along the top and a tongue.
void OpenMouth(Canvas& c, V2 at, float w, float h) {
  // The ellipse is centred on the upper lip and the rectangle keeps its lower half, so the mouth
  // is 2h deep. The 0.01 margins stop the rectangle from shaving the sides and foot.
  const Meet mouth{Ellipse{at, {w, h * 2}}, RectFrom(at.x - w - 0.01f, at.y, at.x + w + 0.01f, at.y + h * 2 + 0.01f)};
  c.Fill(mouth, Hex(0x5c1a1b));
  c.Fill(Meet{mouth, RectFrom(at.x - w, at.y, at.x + w, at.y + h * 0.3f)}, kWhite);
  // The tongue is centred near the mouth's lowest point, and the meeting with the mouth cuts away
  // what would hang out.
  c.Fill(Meet{mouth, Ellipse{{at.x, at.y + h * 1.9f}, {w * 0.6f, h * 0.8f}}}, kTongue);
}

void Cheeks(Canvas& c, float y = 0.6f) {
  c.Fill(Circle{{0.27f, y}, 0.06f}, WithAlpha(Hex(0xff5d8f), 0.3f), 4.0f);
  c.Fill(Circle{{0.73f, y}, 0.06f}, WithAlpha(Hex(0xff5d8f), 0.3f), 4.0f);
}

Polygon Droplet(V2 c, float r) {
  // The tip lies 2.2 radii above the centre, and the arc below leaves the top open so that
  // straight sides run up to it. A radius of 0.032 gives a drop about 0.1 tall.
  std::vector<V2> pts{{c.x, c.y - r * 2.2f}};
  for (int i = 0; i <= 20; ++i) pts.push_back(Polar(c, r, -kPi * 0.18f + kPi * 1.36f * i / 20));
  return Polygon{std::move(pts)};
}

ImageData MoodGood(int) {
  return DrawIcon(kFaceSize, [](Canvas& c) {
    Disc(c, Hex(0x80ed99), Hex(0x2d9c5a));
    Eye(c, {0.37f, 0.42f});
    Eye(c, {0.63f, 0.42f});
    Smile(c, {0.5f, 0.5f}, 0.21f);
  });
}

ImageData MoodMiddling(int) {
  return DrawIcon(kFaceSize, [](Canvas& c) {
    Disc(c, kSunTop, kSunBottom);
    Eye(c, {0.37f, 0.42f});
    Eye(c, {0.63f, 0.42f});
    c.Fill(Capsule{{0.37f, 0.66f}, {0.63f, 0.66f}, 0.028f}, kFaceInk);
  });
}

ImageData MoodBad(int) {
  return DrawIcon(kFaceSize, [](Canvas& c) {
    Disc(c, Hex(0xff8fa3), Hex(0xd62839));
    // The inner ends are higher than the outer ones, 0.29 against 0.33, which reads as worry;
    // Angry slopes its brows the other way.
    c.Fill(Capsule{{0.29f, 0.33f}, {0.43f, 0.29f}, 0.022f}, kFaceInk);
    c.Fill(Capsule{{0.71f, 0.33f}, {0.57f, 0.29f}, 0.022f}, kFaceInk);
    Eye(c, {0.37f, 0.44f});
    Eye(c, {0.63f, 0.44f});
    Frown(c, {0.5f, 0.86f}, 0.2f);
  });
}

ImageData Happy(int) {
  return DrawIcon(kFaceSize, [](Canvas& c) {
    Disc(c, kSunTop, kSunBottom);
    Eye(c, {0.37f, 0.42f});
    Eye(c, {0.63f, 0.42f});
    Smile(c, {0.5f, 0.5f}, 0.21f);
    Cheeks(c);
  });
}

ImageData Angry(int) {
  return DrawIcon(kFaceSize, [](Canvas& c) {
    Disc(c, Hex(0xff8c61), Hex(0xc9184a));
    // Brows fall towards the nose, from 0.32 to 0.4, and the eyes sit lower and flatter than the
    // default to make room.
    c.Fill(Capsule{{0.27f, 0.32f}, {0.44f, 0.4f}, 0.032f}, kFaceInk);
    c.Fill(Capsule{{0.73f, 0.32f}, {0.56f, 0.4f}, 0.032f}, kFaceInk);
    Eye(c, {0.37f, 0.49f}, {0.042f, 0.05f});
    Eye(c, {0.63f, 0.49f}, {0.042f, 0.05f});
    Frown(c, {0.5f, 0.88f}, 0.19f);
  });
}

ImageData Cool(int) {
  return DrawIcon(kFaceSize, [](Canvas& c) {
    Disc(c, kSunTop, kSunBottom);
    const RoundRect left{{0.36f, 0.43f}, {0.12f, 0.075f}, 0.045f};
    const RoundRect right{{0.64f, 0.43f}, {0.12f, 0.075f}, 0.045f};
    const Capsule bridge{{0.44f, 0.4f}, {0.56f, 0.4f}, 0.018f};
    const Capsule armL{{0.14f, 0.38f}, {0.26f, 0.4f}, 0.016f};
    const Capsule armR{{0.86f, 0.38f}, {0.74f, 0.4f}, 0.016f};
    // The bridge and arms end inside the lenses, so the five parts read as one pair of glasses,
    // and drawing them in one call keeps any part's shadow off the others.
    Glyphs(c, Hex(0x1b1b2f), left, right, bridge, armL, armR);
    for (const V2 at : {V2{0.33f, 0.41f}, V2{0.61f, 0.41f}}) {
      c.Fill(Capsule{{at.x - 0.04f, at.y + 0.03f}, {at.x + 0.03f, at.y - 0.03f}, 0.012f}, WithAlpha(kWhite, 0.45f));
    }
    // The arc stops at 0.62 pi, shortly past its lowest point, so only the right corner rises: a
    // smirk.
    Smile(c, {0.53f, 0.5f}, 0.2f, 0.22f * kPi, 0.62f * kPi);
  });
}

ImageData Love(int) {
  return DrawIcon(kFaceSize, [](Canvas& c) {
    Disc(c, kSunTop, kSunBottom);
    for (const V2 at : {V2{0.35f, 0.43f}, V2{0.65f, 0.43f}}) {
      const Polygon heart = HeartShape(at, 0.095f);
      c.Shadow(heart, {0, 0.01f}, 2.0f, 0.2f);
      c.Fill(heart, Vertical(at.y - 0.08f, Hex(0xff4d6d), at.y + 0.08f, Hex(0xc9184a)));
    }
    OpenMouth(c, {0.5f, 0.62f}, 0.17f, 0.075f);
  });
}

ImageData Surprised(int) {
  return DrawIcon(kFaceSize, [](Canvas& c) {
    Disc(c, kSunTop, kSunBottom);
    for (const float x : {0.36f, 0.64f}) {
      c.Fill(Arc{{x, 0.34f}, 0.07f, 1.2f * kPi, 1.8f * kPi, 0.018f}, kFaceInk);
      c.Fill(Ellipse{{x, 0.44f}, {0.065f, 0.08f}}, kWhite);
      // A pupil about half as wide as the white leaves a ring of white all round, which gives the
      // stare.
      Eye(c, {x, 0.45f}, {0.032f, 0.04f});
    }
    c.Fill(Ellipse{{0.5f, 0.7f}, {0.075f, 0.095f}}, Hex(0x5c1a1b));
  });
}

ImageData Sad(int) {
  return DrawIcon(kFaceSize, [](Canvas& c) {
    Disc(c, kSunTop, kSunBottom);
    c.Fill(Capsule{{0.28f, 0.36f}, {0.42f, 0.31f}, 0.02f}, kFaceInk);
    c.Fill(Capsule{{0.72f, 0.36f}, {0.58f, 0.31f}, 0.02f}, kFaceInk);
    Eye(c, {0.37f, 0.46f});
    Eye(c, {0.63f, 0.46f});
    Frown(c, {0.5f, 0.88f}, 0.18f);
    // The tip comes out near y 0.53, just under the left eye, whose lower edge is at 0.525.
    const Polygon tear = Droplet({0.34f, 0.6f}, 0.032f);
    c.Fill(tear, Vertical(0.52f, Hex(0xa2e8ff), 0.64f, kTear));
  });
}

ImageData Wink(int) {
  return DrawIcon(kFaceSize, [](Canvas& c) {
    Disc(c, kSunTop, kSunBottom);
    Eye(c, {0.37f, 0.42f});
    ClosedEye(c, {0.63f, 0.43f}, true);
    Smile(c, {0.5f, 0.48f}, 0.22f, 0.15f * kPi, 0.85f * kPi);
    Cheeks(c, 0.58f);
  });
}

ImageData Laugh(int) {
  return DrawIcon(kFaceSize, [](Canvas& c) {
    Disc(c, kSunTop, kSunBottom);
    ClosedEye(c, {0.36f, 0.41f}, true);
    ClosedEye(c, {0.64f, 0.41f}, true);
    OpenMouth(c, {0.5f, 0.56f}, 0.22f, 0.1f);
    // One tear at each side of the disc; the gradient's ends, 0.43 and 0.56, match the drop's tip
    // and foot.
    for (const float x : {0.17f, 0.83f})
      c.Fill(Droplet({x, 0.52f}, 0.04f), Vertical(0.43f, Hex(0xa2e8ff), 0.56f, kTear));
  });
}

ImageData Tongue(int) {
  return DrawIcon(kFaceSize, [](Canvas& c) {
    Disc(c, kSunTop, kSunBottom);
    Eye(c, {0.37f, 0.42f});
    Eye(c, {0.63f, 0.42f});
    // The rectangle cuts the ellipse flat at 0.66, where the tongue leaves the mouth.
    const Meet tongue{Ellipse{{0.57f, 0.7f}, {0.075f, 0.09f}}, RectFrom(0.4f, 0.66f, 0.75f, 0.85f)};
    c.Fill(tongue, kTongue);
    c.Fill(Capsule{{0.57f, 0.68f}, {0.57f, 0.74f}, 0.008f}, Shade(kTongue, -0.25f));
    // Drawn after the tongue so that the mouth line lies over it; at x 0.57 the arc passes at
    // about 0.66, right on the cut.
    Smile(c, {0.5f, 0.45f}, 0.22f, 0.22f * kPi, 0.78f * kPi);
  });
}

ImageData Sleepy(int) {
  return DrawIcon(kFaceSize, [](Canvas& c) {
    Disc(c, kSunTop, kSunBottom);
    ClosedEye(c, {0.37f, 0.45f}, false);
    ClosedEye(c, {0.63f, 0.45f}, false);
    c.Fill(Ellipse{{0.5f, 0.68f}, {0.045f, 0.05f}}, Hex(0x5c1a1b));
    const Rgba z = Hex(0x3a86ff);
    // Four points joined in order, along the top, down the diagonal and along the foot, make the
    // letter. The second is smaller, 0.08 across instead of 0.12, with a thinner line to match.
    c.Fill(Stroke{{{0.64f, 0.14f}, {0.76f, 0.14f}, {0.64f, 0.26f}, {0.76f, 0.26f}}, 0.017f}, z);
    c.Fill(Stroke{{{0.8f, 0.27f}, {0.88f, 0.27f}, {0.8f, 0.35f}, {0.88f, 0.35f}}, 0.013f}, z);
  });
}

}  // namespace

// Mood faces and smileys share one size and one table; a new painter here needs an entry to be
// included in the result.
std::vector<ImageRecipe> FaceSprites() {
  return OfSize(kFaceSize, kFaceSize,
                {
                    {"MoodGood", MoodGood},
                    {"MoodMiddling", MoodMiddling},
                    {"MoodBad", MoodBad},
                    {"SmileyHappy", Happy},
                    {"SmileyAngry", Angry},
                    {"SmileyCool", Cool},
                    {"SmileyLove", Love},
                    {"SmileySurprised", Surprised},
                    {"SmileySad", Sad},
                    {"SmileyWink", Wink},
                    {"SmileyLaugh", Laugh},
                    {"SmileyTongue", Tongue},
                    {"SmileySleepy", Sleepy},
                });
}

}  // namespace fl::assets
