// The sleep screen, opened by using the bed, and the alarm clock on the bedside table that
// ticks through the sleep and rings at its end.
#include "content/tasks_strings.h"
#include "kit/action_process.h"
#include "kit/builder.h"
#include "kit/scene_parts.h"
#include "life/chores/clock_alarm.h"
#include "life/chores/sleeping.h"
#include "life/life_module.h"
#include "life/task_screen_ui.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace fl {
namespace {

// Builds the sleep screen with its two panels, sets up the alarm clock and joins them through
// Sleeping. BuildSleep fills Sleeping's pointers and puts the screen and its clock text on the
// board; WireSleep then takes the screen from the board and hands it to the bed. The buttons and
// the slider reach Sleeping by method name through the screen's object, so those strings must
// match its registered operations.
constexpr Color kNightBackdrop = Color::FromBytes(10, 12, 30, 246);
constexpr float kFewestHours = 1;
constexpr float kMostHours = 12;
constexpr float kUsualHours = 8;

// Whole hours, from one to twelve, with the chosen number beside the slider.
Slider& HoursSlider(Ui panel, Label*& hoursText) {
  Ui row = panel.Child("Hours").Anchor(0.5f, 0.5f).At(0, 20).Size(1000, 120);
  Ui track = row.Child("SleepTimeSlider").Anchor(0, 0.5f).At(20, 0).Size(700, 44).Box(palette::kTrack);
  // Fill starts with no width at the track's left edge, spanning its height; the slider receives
  // it as fillRect.
  SceneObject& fill = track.Child("Fill").Anchors({0, 0}, {0, 1}).Size(0, 0).Box(palette::kSleep).Passive().object();
  SceneObject& handle =
      track.Child("Handle").Anchor(0, 0.5f).Pivot(0.5f, 0.5f).Size(84, 84).Box(palette::kText).Passive().object();
  Slider& slider = track.Add<Slider>([&](Slider& s) {
    s.fillRect = &fill;
    s.handleRect = &handle;
    // The whole-number rule and the range are in place before the usual 8 is set. Nothing listens
    // yet, as BuildSelectPanel adds the binding only after this returns.
    s.SetWholeNumbers(true);
    s.SetMinValue(kFewestHours);
    s.SetMaxValue(kMostHours);
    s.SetValueWithoutNotify(kUsualHours);
  });
  // Starts empty; the label is handed back through hoursText, separately from the returned slider.
  hoursText = &row.Child("SleepTimeText")
                   .Anchor(1, 0.5f)
                   .At(-20, 0)
                   .Size(240, 100)
                   .Words("", style::kBannerPlus.Left())
                   .label();
  return slider;
}

void BuildSelectPanel(Ui screen, Sleeping& sleeping) {
  Ui panel = screen.Child("SleepSelectTimeScreen").Stretch();
  TaskTitle(panel, text::Sleep);
  TaskHint(panel, text::HowLongToSleep, 170);
  // sleepTimeText is passed by reference, so HoursSlider writes the label straight into Sleeping.
  sleeping.SleepTimeSlider = &HoursSlider(panel, sleeping.sleepTimeText);
  sleeping.SleepTimeSlider->onValueChanged.AddBinding(screen.object(), "ChangeSleepValue", std::nullopt, "Sleeping");
  TaskButton(panel, "StartButton", text::StartSleeping, palette::kAccent, 200).Calls(screen.object(), "StartSleep");
  TaskButton(panel, "CancelButton", text::Cancel, palette::kButton).Calls(screen.object(), "Cancel");
  sleeping.SleepSelectTimeScreen = &panel.object();
}

// While asleep: the clock racing on, and a way to wake up early.
void BuildAsleepPanel(Ui screen, Sleeping& sleeping) {
  // Starts hidden, so the panel for choosing the hours is the one showing first.
  Ui panel = screen.Child("AsleepPanel").Stretch().Active(false);
  TaskTitle(panel, text::Asleep);
  // BuildSleepScreen finds this text by the path "AsleepPanel/SleepClock", so both names must
  // change together with it.
  panel.Child("SleepClock")
      .Anchor(0.5f, 0.5f)
      .At(0, 40)
      .Size(800, 240)
      .Words("00:00", style::kClock.In(palette::kSleep));
  // Waking early calls the same Cancel as the button on the selection panel, so that method serves
  // both before and during the sleep.
  TaskButton(panel, "WakeUpButton", text::WakeUp, palette::kButton).Calls(screen.object(), "Cancel");
  sleeping.SleepScreen = &panel.object();
}

void BuildSleepScreen(SceneParts& parts) {
  Ui screen = TaskScreen(parts, "SleepScreen", kNightBackdrop);
  Sleeping& sleeping = screen.Add<Sleeping>([](Sleeping& s) { s.yawnSound = AudioClip::FindByName("Yawn"); });
  // Both panels need the Sleeping component, so it is added to the screen before them.
  BuildSelectPanel(screen, sleeping);
  BuildAsleepPanel(screen, sleeping);
  // The screen is hidden once its parts are built, yet still goes on the board, where WireSleep
  // finds it.
  screen.Active(false);
  parts.Put(key::kSleepScreen, screen.object());
  parts.Put(key::kSleepClock, *screen.object().FindPath("AsleepPanel/SleepClock"));
}

// The clock on the bedside table can be used, but only while it rings.
ClockAlarm& BuildAlarm(SceneObject& clock) {
  clock.SetTag("Action");
  AudioSource& source = clock.AddComponent<AudioSource>([](AudioSource& a) {
    // Looping keeps both the tick and the ring going: the ring lasts until ClockAlarm::Action
    // stops it, the tick until PlayAlarm swaps the clip.
    a.SetLoop(true);
    a.SetSpatialBlend(1);
    a.SetMinDistance(0.8f);
    a.SetMaxDistance(10);
  });
  Collider* collider = clock.GetComponent<Collider>();
  // The "Action" tag stays on for good, so the collider alone decides whether the clock can be
  // used. It starts off here, and PlayAlarm turns it on.
  if (collider) collider->SetEnabled(false);
  return clock.AddComponent<ClockAlarm>([&](ClockAlarm& a) {
    a.aSource = &source;
    a.clockSound = AudioClip::FindByName("ClockTick");
    a.alarmSound = AudioClip::FindByName("AlarmRing");
    a._collider = collider;
    // A clock without this child still sounds; ClockAlarm skips the flashing when digits is null.
    a.digits = clock.FindChild("AlarmClockDigits");
  });
}

void BuildSleep(SceneParts& parts) {
  BuildSleepScreen(parts);
  Sleeping* sleeping = parts.GetComponent<Sleeping>(key::kSleepScreen);
  SceneObject* clock = parts.Get(key::kAlarmClock);
  // The clock must already be on the board when this runs. Without it the screen is still built,
  // but Sleeping gets no alarm from here.
  if (sleeping && clock) sleeping->alarm = &BuildAlarm(*clock);
}

void WireSleep(SceneParts& parts) {
  SceneObject* screen = parts.Get(key::kSleepScreen);
  if (!screen) return;
  // A bed missing from the board, or one without an ActionProcess, is passed over, and nothing
  // here then opens the screen.
  if (ActionProcess* use = parts.GetComponent<ActionProcess>(key::kBed)) use->ActivateObject = screen;
}

}  // namespace

const ScenePart kSleepPart{"sleep", BuildSleep, WireSleep};
}  // namespace fl
