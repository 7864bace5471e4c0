// Wall paint: the colour a new game shows, five dollars a coat and nothing without them, the
// one-second blend, two coats in a row, and what a restart keeps.
#include <string>
#include <vector>

#include "content/paint_colors.h"
#include "life/chores/wall_paint.h"
#include "support/selector_fixture.h"

namespace fl::test {
namespace {

// Paints walls through the driver's text commands and checks what the player sees and what the
// store keeps. A case sets the roller first, and the balance where it matters, since using the
// wall starts the coat at once, then steps 1.05 seconds to outlast the blend. Shade follows the
// renderer's colour, which moves during the blend, while State gives the wall's colour index,
// which changes only when the blend ends.
constexpr const char* kWall = "WallMainNorth";

class PaintTest : public SelectorTest {
 protected:
  Color Shade(const std::string& wall = kWall) {
    Color c;
    ValueTraits<Color>::From(Value::parse(Do("get " + wall + ":Renderer.color")), c);
    return c;
  }
  // The wall's own colour `index`: the roller's, except the first, which is the wall's as built.
  Color Own(int index, const std::string& wall = kWall) {
    // The index is not checked here, so it must lie within the wall's Colors.
    return world().Find(wall)->GetComponent<WallPaint>()->Colors[static_cast<size_t>(index)];
  }
  int State(const std::string& wall = kWall) {
    return Value::parse(Do("get " + wall + ":WallPaint.ColorState")).get<int>();
  }
  // A failed ASSERT returns from this helper only; the calling test runs on.
  void Paint(const std::string& wall = kWall) { ASSERT_EQ(Do("use " + wall), "ok"); }
};

// As the flat was built: the north wall keeps its accent, the others their warm white.
TEST_F(PaintTest, ANewGameShowsEveryPaintableWallAsBuilt) {
  const std::vector<WallPaint*> walls = world().FindObjectsOfType<WallPaint>();
  // Without this an empty list would let the loop below pass with nothing checked.
  ASSERT_GE(walls.size(), 4u);
  for (const WallPaint* wall : walls) {
    const std::string& name = wall->object().name();
    EXPECT_EQ(wall->ColorState, 0) << name;
    EXPECT_EQ(wall->object().tag(), "Wall") << name;
    EXPECT_EQ(Shade(name), Own(0, name)) << name;
    for (size_t i = 1; i < paint::kColors.size(); ++i)
      EXPECT_EQ(Own(static_cast<int>(i), name), paint::kColors[i]) << name;
  }
  EXPECT_EQ(Own(0, "WallMainWest"), paint::kColors[0]);
  // The accent differs from the roller's first colour, so an unpainted north wall is compared with
  // Own(0), not with kColors[0].
  EXPECT_NE(Own(0, kWall), paint::kColors[0]);
}

// The price is an inclusive limit: a balance of 5 buys the coat and ends at 0, while 4.99 buys
// nothing and stays 4.99.
struct PaintPurse {
  const char* name;
  float balance;
  bool painted;
  float after;
};

const PaintPurse kPaintPurses[] = {
    {"ExactlyFive", 5, true, 0},
    {"JustShort", 4.99f, false, 4.99f},
    {"Plenty", 100, true, 95},
};

class PaintPurses : public PaintTest, public ::testing::WithParamInterface<PaintPurse> {};

TEST_P(PaintPurses, ACoatCostsFiveDollars) {
  HoldRoller(4);
  SetBalance(GetParam().balance);
  Paint();
  Do("step 1.05");
  EXPECT_FLOAT_EQ(Balance(), GetParam().after);
  EXPECT_EQ(State(), GetParam().painted ? 4 : 0);
  EXPECT_EQ(Shade(), Own(GetParam().painted ? 4 : 0));
  // A refused coat leaves no key at all: the reply is null, not 0.
  EXPECT_EQ(Do(std::string("pref ") + kWall), GetParam().painted ? "4" : "null");
  EXPECT_EQ(Alerted("Not enough money"), !GetParam().painted);
  EXPECT_EQ(Alerted("You paid: -5.00 $"), GetParam().painted);
}

INSTANTIATE_TEST_SUITE_P(Paint, PaintPurses, ::testing::ValuesIn(kPaintPurses),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(PaintTest, ACoatBlendsInOverASecondWithTheBuyingSound) {
  HoldRoller(2);
  Paint();
  EXPECT_EQ(Playing("Purchase"), 1u);
  Do("step 0.5");
  const Color midway = Shade();
  EXPECT_NE(midway, Own(0));
  EXPECT_NE(midway, paint::kColors[2]);
  EXPECT_EQ(State(), 0) << "the wall takes the colour when the blend ends";
  Do("step 0.55");
  EXPECT_EQ(Shade(), paint::kColors[2]);
  EXPECT_EQ(State(), 2);
}

TEST_F(PaintTest, TheSecondCoatStartsFromTheFirst) {
  SetBalance(20);
  HoldRoller(1);
  Paint();
  Do("step 1.05");
  HoldRoller(6);
  Paint();
  // One frame in, the blend has hardly left its starting colour, hence the 0.03 tolerance.
  Do("frames 1");
  const Color start = Shade();
  EXPECT_NEAR(start.g, paint::kColors[1].g, 0.03f);
  EXPECT_NEAR(start.b, paint::kColors[1].b, 0.03f);
  Do("step 1.05");
  EXPECT_EQ(Shade(), paint::kColors[6]);
}

TEST_F(PaintTest, TheSameColourAgainIsChargedLikeAnyOther) {
  SetBalance(20);
  HoldRoller(3);
  Paint();
  Do("step 1.05");
  Paint();
  Do("step 1.05");
  EXPECT_FLOAT_EQ(Balance(), 10);
  EXPECT_EQ(State(), 3);
}

TEST_F(PaintTest, AColourTheWallLacksIsNeitherPaintedNorCharged) {
  SetBalance(20);
  // Calls the action directly, so the index does not depend on what the roller holds.
  Do(std::string("call ") + kWall + ":WallPaint.Action 12");
  Do("step 1.05");
  EXPECT_FLOAT_EQ(Balance(), 20);
  EXPECT_EQ(State(), 0);
}

TEST_F(PaintTest, ARestartKeepsEachWallsColour) {
  SetBalance(20);
  HoldRoller(5);
  Paint();
  Do("step 1.05");
  // These go straight into the store, so the walls show them only after ComeBack.
  Do("setpref WallMainWest int 7");
  Do("setpref WallMainSouth int 99");  // only a fault writes this: colour 0 shows
  ComeBack();
  EXPECT_EQ(State(), 5);
  EXPECT_EQ(Shade(), paint::kColors[5]);
  EXPECT_EQ(Shade("WallMainWest"), paint::kColors[7]);
  EXPECT_EQ(Shade("WallMainSouth"), Own(0, "WallMainSouth"));
}

}  // namespace
}  // namespace fl::test
