// What can come instead of an app: the hacker's screen with its counter, and the blue screen of
// a crashed computer with its restart bar. Both lie over the whole desktop.
#include <string>

#include "content/desktop_strings.h"
#include "desktop/desktop_module.h"
#include "desktop/events/death_screen.h"
#include "desktop/events/desktop_events.h"
#include "desktop/events/hacking_process.h"
#include "desktop/shell/desktop_scene.h"
#include "desktop/shell/desktop_system.h"
#include "kit/scene_parts.h"
#include "kit/text_styles.h"
#include "kit/timed_task.h"
#include "platform/audio/audio_clip.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace fl {
namespace desktop {
namespace {

// Used as the restart bar's maximum. DeathScreen adds game seconds to the bar's value, so the two
// share one unit.
constexpr float kRestartSeconds = 5;  // game seconds the crashed computer takes to restart
constexpr Color kHackBack = Color::FromBytes(8, 12, 10, 245);
constexpr Color kHackGreen = Color::FromBytes(60, 230, 110);
constexpr Color kHackRed = Color::FromBytes(240, 70, 60);
constexpr Color kCrashBlue = Color::FromBytes(16, 94, 190);

Ui Panel(Ui screen, const char* name) { return screen.Child(name).Stretch(); }

// Builds a counter as a fixed caption with a large number under it, and returns the number's label
// for HackingProcess to write to. The number starts empty.
Label& Count(Ui panel, const char* name, float x, const LocalText& caption) {
  panel.Child(std::string(name) + "Caption")
      .Anchor(0.5f, 0.5f)
      .At(x, 60)
      .Size(400, 50)
      .Text(caption, style::kButton.Regular().In(kHackGreen));
  return panel.Child(name).Anchor(0.5f, 0.5f).At(x, -20).Size(400, 110).Words("", style::kPoster.In(kWhite)).label();
}

// Builds the attack as three panels laid over each other, the alarm, the clicking and the results,
// and gives HackingProcess its references to them. The process is added first and wired as the
// parts come into being.
SceneObject& BuildHackScreen(Ui screen) {
  Ui hack = screen.Child("HackScreen").Stretch().Box(kHackBack);
  hack.Add<TimedTask>();
  HackingProcess& process = hack.Add<HackingProcess>([](HackingProcess& h) {
    h.LaunchClip = AudioClip::FindByName("HackingLaunch");
    h.EndClip = AudioClip::FindByName("HackingResults");
  });
  Ui first = Panel(hack, "StartPart1");
  first.Child("Hacker").Anchor(0.5f, 0.5f).At(0, 120).Size(300, 300).Icon("Hacker");
  first.Child("Alarm")
      .Anchors({0, 0.5f}, {1, 0.5f})
      .At(0, -100)
      .Size(-80, 90)
      .Text(text::HackAlarm, style::kDisplay.In(kHackRed));
  first.Child("Connecting")
      .Anchors({0, 0.5f}, {1, 0.5f})
      .At(0, -180)
      .Size(-80, 60)
      .Text(text::HackConnecting, style::kSubheading.Regular().In(kHackGreen));

  Ui second = Panel(hack, "StartPart2");
  // The click count in the task text comes from the process's own constant, so the text follows
  // when the constant changes.
  const FilledText task = Filled(text::HackTask, {std::to_string(HackingProcess::kBlockingClicks)});
  second.Child("Task")
      .Anchors({0, 1}, {1, 1})
      .Pivot(0.5f, 1)
      .At(0, -120)
      .Size(-80, 80)
      .Text(task, style::kTitleSmall.In(kHackGreen));
  // TimeText is a list of labels, and this screen gives it one; ClicksText is a single label.
  process.TimeText.push_back(&Count(second, "TimeText", -300, text::HackSecondsLeft));
  process.ClicksText = &Count(second, "ClicksText", 300, text::HackClicks);
  // The button calls Click by name on the hack screen's object, where HackingProcess sits, and not
  // on the panel that holds the button.
  second.Child("HackClick")
      .Anchor(0.5f, 0)
      .At(0, 170)
      .Size(420, 150)
      .Button(kHackRed, Feedback::SoundOnly)
      .Caption(text::HackBlock, style::kDisplay.In(kWhite))
      .Calls(hack.object(), "Click");

  Ui results = Panel(hack, "Part3Results");
  results.Child("Hacker").Anchor(0.5f, 0.5f).At(0, 150).Size(260, 260).Icon("Hacker");
  // Success and failure are the hacker's, not the player's, hence red for success and green for
  // failure. Both lines take the same place, so only one of them should be active at a time.
  Ui success = results.Child("HackerSuccess").Anchor(0.5f, 0.5f).At(0, -90).Size(1500, 80);
  success.Text(text::HackSucceeded, style::kTitle.In(kHackRed));
  Ui failure = results.Child("HackerFailure").Anchor(0.5f, 0.5f).At(0, -90).Size(1500, 80);
  failure.Text(text::HackFailed, style::kTitle.In(kHackGreen));
  process.StartPart1 = &first.object();
  process.StartPart2 = &second.object();
  process.Part3Results = &results.object();
  process.HackerSuccess = &success.object();
  process.HackerFailure = &failure.object();
  // Only the first panel stays active in itself, so it is the one that is seen when the whole
  // screen is switched on.
  second.Active(false);
  results.Active(false);
  hack.Active(false);
  return hack.object();
}

// Builds the crash screen with a second layout for upright screens, then hands its bar and its
// sound to DeathScreen.
SceneObject& BuildBlueScreen(Ui screen) {
  Ui crash = screen.Child("BlueScreen").Stretch().Box(kCrashBlue);
  // Upright, nearer the edge, with the message on more lines and what follows lower down.
  crash.Child("Face")
      .Anchor(0, 1)
      .At(200, -150)
      .Pivot(0, 1)
      .Size(400, 240)
      .Upright([](Ui& u) { u.At(80, -150); })
      .Text(text::CrashFace, style::kClock.Regular().Left().In(kWhite));
  // Stretched across the screen: a start at 200 with a width 400 less than the screen's leaves 200
  // on both sides. Upright, 80 and 160 leave 80 on both sides.
  crash.Child("Message")
      .Anchors({0, 1}, {1, 1})
      .Pivot(0, 1)
      .At(200, -440)
      .Size(-400, 120)
      .Upright([](Ui& u) { u.At(80, -440).Size(-160, 300); })
      .Text(text::CrashText, style::kTitleSmall.Regular().TopLeft().In(kWhite));
  // Keeps 40 units below the message in both layouts: the message ends at -440 - 120 = -560 and
  // this starts at -600, or upright at -740 and -780. A change to the message's height has to move
  // this line and the bar too.
  crash.Child("Restarting")
      .Anchor(0, 1)
      .Pivot(0, 1)
      .At(200, -600)
      .Size(800, 60)
      .Upright([](Ui& u) { u.At(80, -780); })
      .Text(text::CrashRestarting, style::kSubheading.Regular().Left().In(kWhite));
  // Follows the line above by 30 units in both layouts, from -660 to -690 and upright from -840 to
  // -870.
  Ui bar = crash.Child("RestartBar").Anchor(0, 1).Pivot(0, 1).At(200, -690).Size(800, 22);
  bar.Upright([](Ui& u) { u.At(80, -870); });
  Slider& slider = ProgressBar(bar, "RestartSlider", kWhite, kRestartSeconds);
  Ui(slider.object()).Stretch();
  crash.Add<TimedTask>();
  crash.Add<DeathScreen>([&](DeathScreen& d) {
    d._slider = &slider;
    d.clip = AudioClip::FindByName("Crash");
  });
  // Hidden until BlueScreenEvent shows it; DeathScreen restarts its bar whenever it is enabled.
  crash.Active(false);
  return crash.object();
}

// Adds both event screens to the desktop and then creates the object that triggers them. Without
// the desktop screen it creates none of these, and apps open with no roll for events.
void BuildEvents(SceneParts& parts) {
  SceneObject* screen = parts.Get(key::kDesktopScreen);
  if (!screen) return;
  Ui desktop(*screen);
  SceneObject& hack = BuildHackScreen(desktop);
  SceneObject& crash = BuildBlueScreen(desktop);
  // Standing up ends an attack as it closes the windows: the money is taken once at most.
  if (auto* system = screen->GetComponent<DesktopSystem>()) system->DesktopApplications.push_back(&hack);
  // Made last, since it needs both screens. DesktopEventInstead reaches this component through its
  // Instance, so no other object has to hold a reference to it.
  parts.world().CreateObject("DesktopEvents").AddComponent<DesktopEvents>([&](DesktopEvents& e) {
    e.HackScreen = &hack;
    e.BlueScreen = &crash;
  });
}

}  // namespace
}  // namespace desktop

const ScenePart kDesktopEventsPart{"desktop events", desktop::BuildEvents, nullptr};
}  // namespace fl
