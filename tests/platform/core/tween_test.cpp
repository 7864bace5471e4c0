/*
 * Checks tweens by stepping the world and sampling the value they write: delays, loops, easing,
 * clock choice and the loss of their owner. A tween starts when it is created and is then
 * configured by chained setters before the next frame. Completion is counted, not just noted,
 * where a loop or a late frame could report it twice. The easing curves are also tested directly,
 * without a world.
 */
#include <gtest/gtest.h>

#include "core_fixture.h"

namespace fl::test {
namespace {

class TweenTest : public CoreTest {
 protected:
  // The base class builds its world before this initialiser runs, so the object can be created
  // here.
  SceneObject& obj = world.CreateObject("Tweened");
};

TEST_F(TweenTest, DelayThenLinearValueThenCompletionOnce) {
  float value = -1;
  int completions = 0;
  world.tweens().Value(&obj, 0, 10, 1, [&](float v) { value = v; }).SetDelay(0.5f).SetOnComplete([&] {
    ++completions;
  });
  Seconds(0.45);
  EXPECT_EQ(value, -1);  // nothing during the delay
  Seconds(0.55);
  // After 1.0 s in all, the 0.5 s delay leaves half of the 1 s run, so 0 to 10 stands near 5. One
  // frame moves it by about 0.17.
  EXPECT_NEAR(value, 5, 0.2);
  Seconds(0.6);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(world.tweens().IsTweening(&obj));
}

TEST_F(TweenTest, ClampLoopsRestartFromTheStartCountTimes) {
  std::vector<float> seen;
  int completions = 0;
  world.tweens().Value(&obj, 0, 1, 1, [&](float v) { seen.push_back(v); }).SetLoopClamp(3).SetOnComplete([&] {
    ++completions;
  });
  // Two full runs and half of the third take 2.5 s; each run restarts at 0.
  Seconds(2.5);
  EXPECT_NEAR(seen.back(), 0.5f, 0.05f);  // third run, halfway
  Seconds(1);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(seen.back(), 1);
}

TEST_F(TweenTest, PingPongGoesThereAndBackCountTimes) {
  float value = 0;
  int completions = 0;
  world.tweens().Value(&obj, 0, 1, 1, [&](float v) { value = v; }).SetLoopPingPong(2).SetOnComplete([&] {
    ++completions;
  });
  // The count means round trips: two trips of 2 s each take 4 s. At 1.5 s the first is coming
  // back, at 2.5 s the second is going out, and by 4.1 s it has ended at 0.
  Seconds(1.5);
  EXPECT_NEAR(value, 0.5f, 0.05f);  // on the way back
  Seconds(1);
  EXPECT_NEAR(value, 0.5f, 0.05f);  // second trip, going out again
  Seconds(1.6);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(TweenTest, RealTimeTweensRunWhileTimeIsStopped) {
  world.time().timeScale = 0;
  float game = 0, real = 0;
  world.tweens().Value(&obj, 0, 1, 1, [&](float v) { game = v; });
  world.tweens().Value(&obj, 0, 1, 1, [&](float v) { real = v; }).SetIgnoreTimeScale();
  // Both tweens see the same 66 frames. At scale 0 these add no game time, so just the one that
  // ignores the scale finishes.
  Seconds(1.1);
  EXPECT_FLOAT_EQ(game, 0);
  EXPECT_FLOAT_EQ(real, 1);
}

TEST_F(TweenTest, TypedTweensReadTheirStartAfterTheDelay) {
  obj.EnsureRect().anchoredPosition = {0, 0};
  world.tweens().MoveY(obj, 1600, 0.3f).SetDelay(0.2f);
  Seconds(0.1);
  obj.rect()->anchoredPosition.y = 100;  // moved before the tween begins
  Seconds(0.1 + 0.15);
  // At 0.35 s the 0.2 s delay is over and 0.15 s of 0.3 s has run: halfway from 100 to 1600 is
  // 850.
  EXPECT_NEAR(obj.rect()->anchoredPosition.y, 100 + (1600 - 100) * 0.5f, 60);
  Seconds(0.2);
  EXPECT_FLOAT_EQ(obj.rect()->anchoredPosition.y, 1600);
  world.tweens().Scale(obj, {0, 0, 1}, 0.3f).SetEase(Ease::InBack);
  Seconds(0.35);
  // An exact comparison: InBack swings the wrong way first, yet the last step must land on the
  // target itself.
  EXPECT_EQ(obj.localScale(), Vec3(0, 0, 1));
}

TEST_F(TweenTest, DestroyedOwnerDropsTheTweenWithoutCompleting) {
  bool completed = false;
  world.tweens().Scale(obj, {2, 2, 2}, 1).SetOnComplete([&] { completed = true; });
  Seconds(0.2);
  // The tween is a fifth of the way through. Losing its owner removes it from the count, and the
  // completion callback must stay silent.
  world.Destroy(obj);
  Seconds(2);
  EXPECT_FALSE(completed);
  EXPECT_EQ(world.tweens().Count(), 0u);
}

struct EaseCase {
  Ease ease;
};

class EaseTest : public ::testing::TestWithParam<Ease> {};

TEST_P(EaseTest, StartsAtZeroAndEndsAtOne) {
  EXPECT_FLOAT_EQ(ApplyEase(GetParam(), 0), 0);
  EXPECT_FLOAT_EQ(ApplyEase(GetParam(), 1), 1);
  const float mid = ApplyEase(GetParam(), 0.5f);
  // The band is wider than 0 to 1 because some curves, such as the back ones, leave that range on
  // the way.
  EXPECT_GT(mid, -0.5f);
  EXPECT_LT(mid, 1.5f);
}

// The list is kept by hand, so a new Ease is tested only once it is added here.
INSTANTIATE_TEST_SUITE_P(All, EaseTest,
                         ::testing::Values(Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                                           Ease::OutCubic, Ease::InOutCubic, Ease::InQuart, Ease::OutQuart,
                                           Ease::InOutQuart, Ease::InQuint, Ease::OutQuint, Ease::InOutQuint,
                                           Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InExpo, Ease::OutExpo,
                                           Ease::InOutExpo, Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, Ease::InBack,
                                           Ease::OutBack, Ease::InOutBack, Ease::InElastic, Ease::OutElastic,
                                           Ease::InOutElastic, Ease::InBounce, Ease::OutBounce, Ease::InOutBounce));

TEST(EaseShape, OutEasesLeadAndInEasesLag) {
  // The usual quadratic curves give 0.75 going out and 0.25 going in at the halfway point.
  EXPECT_GT(ApplyEase(Ease::OutQuad, 0.5f), 0.5f);
  EXPECT_LT(ApplyEase(Ease::InQuad, 0.5f), 0.5f);
  EXPECT_LT(ApplyEase(Ease::InBack, 0.2f), 0.0f);   // pulls back first
  EXPECT_GT(ApplyEase(Ease::OutBack, 0.8f), 1.0f);  // overshoots
}

}  // namespace
}  // namespace fl::test
