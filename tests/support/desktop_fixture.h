#pragma once
// The game scene with the player seated at the computer: opening windows (with the desktop's
// random events held off or called up on purpose), reading labels, and the sounds it makes.
#include <string>
#include <vector>

#include "desktop/events/desktop_events.h"
#include "desktop/shell/desktop_manager.h"
#include "platform/core/random.h"
#include "platform/ui/input_field.h"
#include "player/controller.h"
#include "support/phone_fixture.h"

namespace fl::test {

class DesktopTest : public PhoneTest {
 public:
  using PhoneTest::PhoneTest;

 protected:
  // Walks up to the computer and uses it; the desktop has grown open when this returns.
  void Sit() {
    ASSERT_EQ(Do("use Computer"), "ok");
    Do("step 0.3");
    ASSERT_TRUE(Shown("DesktopScreen"));
  }

  // The next roll of the desktop's events will be `wanted`: the game's random stream is seeded
  // with the first seed that draws it at the computer's level.
  void NextRollIs(DesktopEvent wanted) {
    const int level = DesktopManager::Instance()->DesktopLevel;
    for (uint64_t seed = 1;; ++seed) {
      Random probe(seed);
      if (RollDesktopEvent(probe, level) == wanted) {
        world().random().Seed(seed);
        return;
      }
    }
  }

  // Clicks a launcher icon with no event in the way and waits out the loading overlay.
  void OpenWindow(const std::string& icon) {
    NextRollIs(DesktopEvent::kNone);
    ASSERT_EQ(Do("click " + icon), "ok");
    Do("step 1.5");
  }

  // Types the name into an app's sign-in screen under `view`, blanks and all, and signs in.
  void SignIn(const std::string& view, const std::string& typed) {
    SceneObject* field = world().Find(view + "/RegisterScreen/LoginField");
    ASSERT_NE(field, nullptr);
    field->GetComponent<InputField>()->SetText(typed);
    ASSERT_EQ(Do("click " + view + "/RegisterScreen/RegisterButton"), "ok");
  }

  std::string Text(const std::string& target) { return Value::parse(Do("text " + target)).get<std::string>(); }
  float Balance() { return Value::parse(Do("get BankPhone.Balance")).get<float>(); }
  float Number(const std::string& target) { return Value::parse(Do("get " + target)).get<float>(); }
  bool Seated() { return Do("get DesktopEnter.Seated") == "true"; }
  bool ControllerOn() { return Controller::Instance()->enabled(); }
  // A window's tab is lit as the tab of the page shown.
  bool TabLit(const std::string& tab) { return Do("get " + tab + ":Image.color") == Do("get " + tab + ":TabMark.lit"); }
  // Clicks each tab in turn: only the tab clicked is lit then.
  void ExpectOnlyTheOpenedTabLit(const std::vector<std::string>& tabs) {
    for (const std::string& opened : tabs) {
      ASSERT_EQ(Do("click " + opened), "ok");
      Do("frames 1");
      for (const std::string& tab : tabs) EXPECT_EQ(TabLit(tab), tab == opened) << tab << " with " << opened << " open";
    }
  }

  // The pitch at which the shared player's pool plays that clip, or 0 when it plays nowhere.
  float PitchOf(const char* clip) {
    const AudioClip* wanted = AudioClip::FindByName(clip);
    for (const AudioSource* source : AudioUISource::Instance()->aSurces) {
      for (const auto& shot : source->oneShots()) {
        if (shot.clip == wanted) return source->pitch();
      }
    }
    return 0;
  }
};

}  // namespace fl::test
