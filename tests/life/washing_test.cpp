// The washing screen: each frame of rubbing takes the dirt a share of the way to clean in whole
// 8-bit steps; the chosen colours get there exactly at any frame rate; a reopened screen starts
// clean and lets the dirt come back before rubbing counts.
#include <string>

#include "life/chores/washing.h"
#include "platform/ui/image.h"
#include "support/tasks_fixture.h"

namespace fl::test {
namespace {

struct StepCase {
  const char* name;
  Color from, to;
  float deltaTime;
  Color expected;
};

// A falling channel moves at least a unit a step; a rising one stalls below a unit.
const StepCase kSteps[] = {
    {"AlphaAtSixtyFps", Color::FromBytes(255, 255, 255, 255), Color::FromBytes(255, 255, 255, 0), 1.0f / 60,
     Color::FromBytes(255, 255, 255, 251)},
    {"NearlyCleanStillFalls", Color::FromBytes(255, 255, 255, 1), Color::FromBytes(255, 255, 255, 0), 1.0f / 240,
     Color::FromBytes(255, 255, 255, 0)},
    {"ARisingChannelStalls", Color::FromBytes(200, 0, 0, 255), Color::FromBytes(255, 0, 0, 255), 1.0f / 60,
     Color::FromBytes(200, 0, 0, 255)},
    {"ALongFrameGoesAllTheWay", Color::FromBytes(90, 40, 10, 255), Color::FromBytes(255, 255, 255, 0), 2,
     Color::FromBytes(255, 255, 255, 0)},
};

class WashStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(WashStep, MovesEachChannelTruncatedTowardZero) {
  const StepCase& c = GetParam();
  EXPECT_EQ(Washing::WashStep(c.from, c.to, c.deltaTime), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Washing, WashStep, ::testing::ValuesIn(kSteps),
                         [](const auto& c) { return std::string(c.param.name); });

class WashingTest : public TasksTest {
 protected:
  // At zero the needs' passes leave it there, and a wash takes it to full, not past it, where
  // the next pass would cut it back.
  void SetUp() override {
    TasksTest::SetUp();
    needs().shower = 0;
  }
  Image& Dirt() { return *Object("WashingScreen").GetComponent<Washing>()->Dirt; }
  // Rubs until the wash is done; the frames it took, or -1.
  int RubUntilClean(int most) {
    const float before = needs().shower;
    EXPECT_EQ(Do("down Dirt"), "ok");
    const int frames = FramesUntil([&] { return needs().shower > before + 50; }, most);
    Do("up Dirt");
    return frames;
  }
};

TEST_F(WashingTest, OneFrameOfRubbingAtSixtyFpsTakesAnEightiethOfTheWay) {
  Open("Shower", "WashingScreen");
  ASSERT_EQ(Dirt().color, Washing::kDirt);
  Do("down Dirt");  // the press and its first frame of rubbing
  EXPECT_EQ(Dirt().color, Washing::WashStep(Washing::kDirt, Washing::kClean, 1.0f / 60));
  EXPECT_EQ(Dirt().color.a, 251 / 255.0f);
}

// Frames per second, and the longest the rubbing may take at that rate.
struct RateCase {
  int fps;
  float mostSeconds;
};

class WashAtFrameRate : public WashingTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(WashAtFrameRate, ReachesTheCleanColourExactlyAndInGoodTime) {
  const RateCase c = GetParam();
  ASSERT_EQ(Do("fps " + std::to_string(c.fps)), "ok");
  Open("Shower", "WashingScreen");
  const float before = needs().shower;
  const int frames = RubUntilClean(static_cast<int>(c.mostSeconds * static_cast<float>(c.fps)) + 1);
  ASSERT_GT(frames, 0) << "not clean within " << c.mostSeconds << " s at " << c.fps << " fps";
  EXPECT_EQ(Dirt().color, Washing::kClean);
  EXPECT_NEAR(needs().shower, before + 100, 0.05f);
  const float seconds = static_cast<float>(frames) / static_cast<float>(c.fps);
  EXPECT_GT(seconds, 0.75f) << "a wash is some rubbing, not a tap";
  RecordProperty("seconds", std::to_string(seconds));
  Do("step 1");
  EXPECT_FALSE(Shown("WashingScreen"));
}

INSTANTIATE_TEST_SUITE_P(Washing, WashAtFrameRate,
                         ::testing::Values(RateCase{10, 6}, RateCase{24, 4.5f}, RateCase{30, 4.2f}, RateCase{60, 3.2f},
                                           RateCase{144, 2}, RateCase{240, 1.3f}),
                         [](const auto& c) { return std::to_string(c.param.fps) + "Fps"; });

TEST_F(WashingTest, ReopenedItStartsCleanAndTheDirtComesBackAfterAQuarterOfASecond) {
  Open("Shower", "WashingScreen");
  ASSERT_GT(RubUntilClean(400), 0);
  Do("step 1");
  ASSERT_FALSE(Shown("WashingScreen"));
  EXPECT_EQ(Dirt().color, Washing::kClean);

  const float shower = needs().shower;
  ASSERT_EQ(Do("use Shower"), "ok");
  EXPECT_EQ(Dirt().color, Washing::kClean);
  Do("down Dirt");  // rubbing a clean screen is no wash
  Do("step 0.2");
  EXPECT_EQ(Dirt().color, Washing::kClean);
  EXPECT_TRUE(Shown("WashingScreen"));
  EXPECT_NEAR(needs().shower, shower, 0.1f);
  Do("up Dirt");
  Do("step 0.2");
  EXPECT_EQ(Dirt().color, Washing::kDirt);
}

TEST_F(WashingTest, RubbingOnWhileItClosesCreditsTheWashOnce) {
  Open("Shower", "WashingScreen");
  const float before = needs().shower;
  Do("down Dirt");
  Do("step 3.5");
  Do("up Dirt");
  EXPECT_NEAR(needs().shower, before + 100, 0.05f);
}

TEST_F(WashingTest, TheSpongeFollowsThePointerAndPressesDownOnTheDirt) {
  Open("Shower", "WashingScreen");
  Do("press Aim 320 180");
  Do("frames 1");
  EXPECT_TRUE(Is("WashingScreen/Sponge:RectTransform.anchoredPosition", "[480, 270]"));
  Do("down Dirt");
  EXPECT_EQ(InterfaceSounds("Sponge"), 1u) << "the sponge squelches as it goes down";
  Do("step 0.1");
  EXPECT_TRUE(Is("WashingScreen/Sponge:Transform.localScale", "[0.85, 0.85, 1]"));
  Do("up Dirt");
  Do("step 0.1");
  EXPECT_TRUE(Is("WashingScreen/Sponge:Transform.localScale", "[1, 1, 1]"));
}

}  // namespace
}  // namespace fl::test
