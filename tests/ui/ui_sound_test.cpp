// The shared player of interface sounds and the panel and button animations.
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "support/game_fixture.h"
#include "ui/audio_ui_source.h"

namespace fl::test {
namespace {

// Fixture that restarts the game for each test with Lang already stored as 0, so the setpref has
// to come before the restart. The tests then drive the shared player directly or the scene through
// console commands.
class UiSoundTest : public GameTest {
 protected:
  UiSoundTest() {
    Do("setpref Lang int 0");
    Do("restart");
  }
  AudioUISource& Player() { return *AudioUISource::Instance(); }
  static AudioClip* Clip(const char* name) { return AudioClip::FindByName(name); }
};

TEST_F(UiSoundTest, AFullPoolDropsTheSoundAndAFreedSourceTakesTheNext) {
  AudioClip* swipe = Clip("PanelSwipe");
  ASSERT_NE(swipe, nullptr);
  const auto& pool = Player().aSurces;
  ASSERT_GE(pool.size(), 3u);
  // No game time passes between these calls, so no source can finish early and each call has to
  // take a different one.
  for (size_t i = 0; i < pool.size(); ++i) Player().PlaySoundWithVolume(swipe, 1.2f, 0.5f);
  // One call more than there are sources. The count of exactly one per source below shows that it
  // was not layered onto a busy one.
  Player().PlaySoundWithVolume(swipe, 1.2f, 0.5f);
  for (AudioSource* source : pool) {
    ASSERT_EQ(source->oneShots().size(), 1u);
    EXPECT_FLOAT_EQ(source->oneShots().front().volumeScale, 0.5f);
  }
  // Pitch 1.2 shortens playback to length / 1.2, so a 0.6 s clip ends after 0.5 s; the extra 0.1 s
  // is margin.
  Do("step " + std::to_string(swipe->length() / 1.2f + 0.1f));
  for (AudioSource* source : pool) EXPECT_FALSE(source->isPlaying());
  // A pitch other than 1.2 shows that a reused source takes the new call's value.
  Player().PlaySoundWithVolume(swipe, 0.8f, 1);
  EXPECT_TRUE(pool.front()->isPlaying());
  EXPECT_FLOAT_EQ(pool.front()->pitch(), 0.8f);
  EXPECT_FALSE(pool.back()->isPlaying());
}

TEST_F(UiSoundTest, MainSourceKeepsThePitchOfTheLastCall) {
  Player().PlayClickSound(Clip("Upgrade"), 1);
  Player().PlayButtonClickSound();
  // Pitch belongs to the source, not to a single one-shot, so each call on this shared source
  // overwrites the one before.
  EXPECT_FLOAT_EQ(Player().aSource->pitch(), 2.5f);
  EXPECT_EQ(Player().aSource->oneShots().back().clip, Player().ButtonClickClip);
  Player().PlayMouseClickSound();
  EXPECT_FLOAT_EQ(Player().aSource->pitch(), 1.5f);
  Player().StopSound();
  EXPECT_FALSE(Player().aSource->isPlaying());
}

// A press clicks at once, dips to 85 % and grows back.
TEST_F(UiSoundTest, ButtonPressClicksAndDips) {
  Do("step 3.1");
  ASSERT_EQ(Do("click ContinueButton"), "ok");
  // Checked before any frame is stepped, so the sound must start within the click itself.
  EXPECT_EQ(Player().aSource->oneShots().size(), 1u);
  Do("frames 3");
  EXPECT_TRUE(Is("ContinueButton:Transform.localScale", "[0.85, 0.85, 0.85]", 0.01));
  Do("step 0.1");
  EXPECT_TRUE(Is("ContinueButton:Transform.localScale", "[1, 1, 1]"));
}

// A closed panel pops open from nothing every time it is shown again.
TEST_F(UiSoundTest, ScaledPanelClosesAndReopensFromNothing) {
  Do("set LanguageScreen:SceneObject.activeSelf true");
  // No step comes before this check: activation itself must zero the scale, or the panel would
  // flash at full size.
  EXPECT_TRUE(Is("LanguagePanel:Transform.localScale", "[0, 0, 0]"));
  Do("step 0.35");
  EXPECT_TRUE(Is("LanguagePanel:Transform.localScale", "[1, 1, 1]"));
  ASSERT_EQ(Do("call LanguagePanel:ScaleTween.OnClose"), "ok");
  Do("step 0.35");
  // Closing deactivates the panel itself, which is why the next line reactivates LanguagePanel and
  // not LanguageScreen.
  EXPECT_EQ(Do("active LanguagePanel"), "false");
  Do("set LanguagePanel:SceneObject.activeSelf true");
  EXPECT_TRUE(Is("LanguagePanel:Transform.localScale", "[0, 0, 0]"));
}

TEST_F(UiSoundTest, TitleBobsBetweenItsPlaceAndMoveY) {
  EXPECT_TRUE(Is("Title:RectTransform.anchoredPosition", "[0, -70]"));
  Do("step 1.8");
  // Half a cycle moves the title 14 units, from -70 to -84; the next 1.8 s bring it back.
  EXPECT_TRUE(Is("Title:RectTransform.anchoredPosition", "[0, -84]", 0.05));
  Do("step 1.8");
  EXPECT_TRUE(Is("Title:RectTransform.anchoredPosition", "[0, -70]", 0.05));
}

}  // namespace
}  // namespace fl::test
