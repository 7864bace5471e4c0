// The toilet screen: holding it down fills the bowl in a second and a half, in as many holds as
// the player likes; completion meets the toilet need at the shower's cost and flushes the toilet
// in the flat once the screen has gone; the cursor follows the pointer.
#include <string>

#include "life/chores/toilet.h"
#include "platform/ui/image.h"
#include "support/tasks_fixture.h"

namespace fl::test {
namespace {

class ToiletTest : public TasksTest {
 protected:
  void SetUp() override {
    TasksTest::SetUp();
    Open("Toilet", "ToiletScreen");
  }
  Toilet& toilet() { return *Object("ToiletScreen").GetComponent<Toilet>(); }
  float Fill() { return toilet().UrineImage->fillAmount; }
};

TEST_F(ToiletTest, TwoHoldsOfThreeQuartersOfASecondCompleteItAndTheFlushFollowsNineTenthsLater) {
  ASSERT_EQ(Do("down ToiletScreen"), "ok");
  EXPECT_EQ(InterfaceSounds("Pouring"), 1u) << "pressing pours";
  Do("step 0.75");
  ASSERT_EQ(Do("up ToiletScreen"), "ok");
  const float half = Fill();
  EXPECT_NEAR(half, 0.5f, 0.03f);
  Do("step 1");
  EXPECT_EQ(Fill(), half) << "letting go keeps the fill reached";
  EXPECT_FALSE(toilet().UrineFull);

  needs().toilet = 30;
  needs().shower = 50;
  ASSERT_EQ(Do("down ToiletScreen"), "ok");
  const int frames = FramesUntil([&] { return toilet().UrineFull; }, 60);
  ASSERT_GT(frames, 0) << "the second hold did not fill the bowl";
  EXPECT_NEAR(frames / 60.0f, 0.75f - 1.0f / 60, 0.04f);
  EXPECT_FALSE(toilet().isPress) << "the hold ends with the bowl full";
  EXPECT_EQ(needs().toilet, 130) << "raised past full, until the next pass of the needs";
  EXPECT_EQ(needs().shower, 40);

  AudioSource& flush = SourceOf("Toilet");
  Do("step 0.85");
  EXPECT_TRUE(Shown("ToiletScreen"));
  EXPECT_EQ(OneShotsOf(flush, "Flush"), 0u);
  Do("step 0.1");
  EXPECT_FALSE(Shown("ToiletScreen"));
  EXPECT_EQ(OneShotsOf(flush, "Flush"), 1u);
  EXPECT_EQ(flush.spatialBlend(), 1) << "heard from the toilet, not from everywhere";
}

TEST_F(ToiletTest, HoldingOnAfterTheBowlIsFullCompletesItOnlyOnce) {
  Do("down ToiletScreen");
  Do("step 1.6");
  ASSERT_TRUE(toilet().UrineFull);
  const float raised = needs().toilet;
  Do("down ToiletScreen");
  Do("step 0.3");
  EXPECT_EQ(needs().toilet, raised);
}

TEST_F(ToiletTest, ReopenedTheBowlIsEmptyAgain) {
  Do("down ToiletScreen");
  Do("step 1.6");
  Do("step 1");
  ASSERT_FALSE(Shown("ToiletScreen"));
  Open("Toilet", "ToiletScreen");
  EXPECT_EQ(Fill(), 0);
  EXPECT_FALSE(toilet().UrineFull);
  EXPECT_TRUE(Shown("ToiletScreen/Cursor"));
}

// The headless screen is 1280 x 720 pixels, two thirds of the canvas.
TEST_F(ToiletTest, TheCursorFollowsTheMouseAndTheControllersPointer) {
  ASSERT_EQ(Do("press Aim 640 360"), "ok");
  Do("frames 1");
  EXPECT_TRUE(Is("ToiletScreen/Cursor:RectTransform.anchoredPosition", "[960, 540]"));
  Do("pad rightStick 1 0");
  Do("step 0.25");
  Do("pad rightStick 0 0");
  Do("frames 1");
  const std::string cursor = Do("get ToiletScreen/Cursor:RectTransform.anchoredPosition");
  const Value at = Value::parse(cursor);
  EXPECT_GT(at[0].get<double>(), 960 + 200) << cursor;
  EXPECT_NEAR(at[1].get<double>(), 540, 1) << cursor;
}

}  // namespace
}  // namespace fl::test
