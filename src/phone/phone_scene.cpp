// The phone: a panel that slides up from below the screen, locked until held, with the home
// screen's app icons and the screens of the apps inside it.
#include "phone/phone_scene.h"

#include <array>

#include "content/assets/names.h"
#include "content/phone_strings.h"
#include "kit/desktop_apps.h"
#include "kit/hud_layout.h"
#include "kit/scene_parts.h"
#include "kit/text_styles.h"
#include "phone/app_launch_phone.h"
#include "phone/phone.h"
#include "phone/phone_module.h"
#include "phone/phone_tween.h"
#include "phone/unlock_phone.h"
#include "platform/audio/audio_clip.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/scale_tween.h"

namespace fl::phone {
namespace {

constexpr int kPhoneLayer = 15;  // over the heads-up display, under the alerts and the pause
constexpr float kWidth = 500;
constexpr float kHeight = 1000;
constexpr float kBezel = 16;
constexpr float kChin = 76;  // the bottom bezel, where the close control sits
constexpr float kStatusBar = 48;
constexpr float kIcon = 112;
constexpr float kColumnStep = 148;
constexpr float kRowStep = 196;
constexpr float kFirstRow = -88;
// Turns the 500 by 1000 phone into 875 by 1750.
constexpr float kUprightScale = 1.75f;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGlass = Color::FromBytes(255, 255, 255, 40);
constexpr Color kHomeBar = Color::FromBytes(190, 196, 210);

// One app of the home screen. The two keys are the names under which BuildHome publishes the icon
// and the app's content for other code to fetch; the caption serves both the icon and the screen's
// title.
struct AppEntry {
  SceneKey icon;
  std::string_view sprite;  // none: a plain tile with a glyph
  const LocalText* caption;
  SceneKey screen;
  Color accent;
};

// The order here is the order on the home screen, three to a row from the left.
const std::array<AppEntry, 6> kApps = {{
    {key::kBankIcon, "AppBank", &text::AppBank, key::kBankApp, Color::FromBytes(45, 140, 100)},
    {key::kMessagesIcon, "AppMessages", &text::AppMessages, key::kMessagesApp, Color::FromBytes(47, 128, 237)},
    {key::kMarketIcon, "AppMarket", &text::AppMarket, key::kMarketApp, Color::FromBytes(231, 111, 81)},
    {key::kClipsIcon, "AppClips", &text::AppClips, key::kClipsApp, Color::FromBytes(17, 118, 109)},
    {key::kMusicIcon, desktop::kZudarudApp.icon, &text::AppMusic, key::kMusicApp, desktop::kZudarudApp.accent},
    {key::kDialerIcon, {}, &text::AppDialer, key::kDialerApp, Color::FromBytes(52, 168, 83)},
}};

constexpr LocalText kHandset{"☎", "☎"};

// Places the icon by its index. Index 4 gives column 4 % 3 - 1 = 0, the middle, and row 1, so y is
// -88 - 196 = -284. The index is signed because the left column needs -1; an unsigned one would
// wrap.
Ui Icon(Ui home, const AppEntry& app, int index) {
  const float x = kColumnStep * static_cast<float>(index % 3 - 1);
  const float y = kFirstRow - kRowStep * static_cast<float>(index / 3);
  Ui icon = home.Child(std::string(app.icon.name)).Anchor(0.5f, 1).At(x, y).Size(kIcon, kIcon);
  if (app.sprite.empty()) {
    icon.Button(app.accent).Caption(kHandset, style::kDisplay.Regular().In(kWhite));
  } else {
    icon.Button(kWhite).image().SetSprite(app.sprite);
  }
  icon.Child("Name").Anchor(0.5f, 0).Pivot(0.5f, 1).At(0, -8).Size(150, 34).Text(*app.caption,
                                                                                 style::kCaption.In(kWhite));
  return icon;
}

// Builds a screen and an icon for each app. What goes into parts is the content area, which the
// app's own builder fills later, while the icon gets the content's parent, so a tap opens the
// whole screen with its frame.
void BuildHome(Ui home, Ui apps, SceneParts& parts) {
  for (size_t i = 0; i < kApps.size(); ++i) {
    const AppEntry& app = kApps[i];
    // Only a pointer is passed, without a length, so the key's name has to end in a null
    // character, as a string literal does.
    Ui content = AppScreen(apps, app.screen.name.data(), *app.caption, app.accent);
    SceneObject* appScreen = content.object().parent();
    Ui icon = Icon(home, app, static_cast<int>(i));
    icon.Add<AppLaunchPhone>([appScreen](AppLaunchPhone& a) { a.AppScreen = appScreen; });
    icon.Calls(icon.object(), "AppOpen");
    parts.Put(app.screen, content.object());
    parts.Put(app.icon, icon.object());
  }
}

void BuildStatusBar(Ui screen, SceneParts& parts) {
  Ui bar = screen.Child("StatusBar").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, kStatusBar).Box(kGlass).Passive();
  Ui clock = bar.Child("PhoneClock")
                 .Anchor(0, 0.5f)
                 .At(22, 0)
                 .Size(140, kStatusBar)
                 .Words("00:00", style::kLabel.Bold().Left().In(kWhite));
  parts.Put(key::kPhoneClock, clock.object());
}

// Covers the whole screen and takes its place over the home screen, the apps and the status bar by
// being added after them. The returned object goes to PhoneTween as its lock screen.
SceneObject& BuildLockScreen(Ui screen, SceneParts& parts) {
  Ui lock = screen.Child("LockScreen").Stretch().Box(kLock);
  Ui clock =
      lock.Child("PhoneBlockClock").Anchor(0.5f, 1).At(0, -130).Size(420, 140).Words("00:00", style::kHuge.In(kWhite));
  parts.Put(key::kPhoneBlockClock, clock.object());
  lock.Child("LockIcon").Anchor(0.5f, 0.5f).At(0, -40).Size(96, 96).Icon("Lock");
  Ui track = lock.Child("HoldTrack").Anchor(0.5f, 0.5f).At(0, -130).Size(240, 12).Box(palette::kTrack).Passive();
  Image& fill = track.Child("HoldFill").Stretch().Bar(palette::kAccent).image();
  // The bar starts empty; UnlockPhone receives this image below.
  fill.fillAmount = 0;
  lock.Child("Hint").Anchor(0.5f, 0).At(0, 70).Size(420, 80).Text(text::HoldToUnlock,
                                                                  style::kBody.In(palette::kTextDim));
  lock.Add<UnlockPhone>([&fill](UnlockPhone& u) {
    u.img = &fill;
    u.VibroPhone = AudioClip::FindByName("PhoneVibration");
    u.LockUnlockSound = AudioClip::FindByName("PhoneUnlock");
  });
  return lock.object();
}

// Put away from its own control, the phone brings back the on-screen controls, as the phone
// toggle does.
void BuildCloseControl(Ui phone, SceneObject* joySticks) {
  // At 72 high and raised by 2, the control stays within the 76 of the chin.
  Ui close = phone.Child("CloseButton").Anchor(0.5f, 0).At(0, 2).Size(220, 72).Button(palette::kClear);
  close.Child("Bar").Anchor(0.5f, 0.5f).Size(150, 10).Box(kHomeBar).Passive();
  close.Calls(phone.object(), "OnClose");
  // A second action on the same button, beside OnClose. The pointer is null when no on-screen
  // controls were put in parts before this one was built, and then closing the phone brings
  // nothing back.
  if (joySticks) close.Does([joySticks] { joySticks->SetActive(true); });
}

// Needs the user interface to be in parts already, since it is dereferenced unchecked;
// BuildPhonePart tests for it before calling. The button goes into parts for WirePhonePart and is
// returned so that the new-message dot can hang on it.
Ui BuildPhoneButton(SceneParts& parts) {
  Ui ui(*parts.Get(key::kUserInterface));
  Ui button = ui.Child("PhoneButton").Anchor(1, 0.5f).At(-28, 80).Size(110, 110).Button(palette::kPanel);
  button.Upright([](Ui& u) { u.Anchor(1, kHudButtonsUprightAt).At(-28, 80); });
  button.Child("Icon").Anchor(0.5f, 0.5f).Size(92, 92).Icon(assets::kPhoneButtonIcon);
  parts.Put(key::kPhoneButton, button.object());
  return button;
}

// The order matters: BuildHome has to come before BuildDialer and BuildMessagesApp, because those
// fetch the content areas it puts in parts and dereference them at once. The messages have to
// exist before their notices, which store pointers in them.
void BuildPhonePart(SceneParts& parts) {
  World& world = parts.world();
  Ui canvas = Ui::Canvas(world, "PhoneCanvas", kPhoneLayer);
  // Stands beside the phone, not inside it, so the Messages component on it stays active while the
  // phone is switched off.
  Ui holder = canvas.Child("Messages");
  // Held upright, the screen is the phone's own shape: the phone fills most of its height. It
  // grows in a hand of its own, since it slides and grows as it opens.
  Ui hand = canvas.Child("Hand").Anchor(0.5f, 0.5f).Size(kWidth, kHeight);
  hand.Upright([](Ui& u) { u.Scale(kUprightScale); });
  Ui phone = hand.Child("Phone").Anchor(0.5f, 0.5f).At(0, PhoneTween::kClosedY).Size(kWidth, kHeight).Box(kBody);
  phone.Add<Phone>();
  // Sized against the phone: 500 - 32 = 468 wide and 1000 - 92 = 908 high. Hung 16 below the top,
  // it leaves the 76 of the chin free underneath.
  Ui screen =
      phone.Child("Screen").Anchors({0, 0}, {1, 1}).Pivot(0.5f, 1).At(0, -kBezel).Size(-2 * kBezel, -(kBezel + kChin));
  Ui home = screen.Child("HomeScreen").Stretch().Box(kHome);
  // Shorter than the screen by the status bar and aligned to the bottom, so an open app covers 908
  // - 48 = 860 and leaves the bar visible.
  Ui apps = screen.Child("Apps").Anchors({0, 0}, {1, 1}).Pivot(0.5f, 0).Size(0, -kStatusBar);
  BuildHome(home, apps, parts);
  BuildStatusBar(screen, parts);
  SceneObject& lock = BuildLockScreen(screen, parts);
  SceneObject* joySticks = parts.Get(key::kJoySticks);
  BuildCloseControl(phone, joySticks);
  phone.Add<PhoneTween>([&](PhoneTween& t) {
    t.BlockLockScreen = &lock;
    t.rect = &phone.object();
    t.swipeSound = AudioClip::FindByName("PanelSwipe");
  });
  BuildDialer(Ui(*parts.Get(key::kDialerApp)));
  Messages& messages = BuildMessagesApp(Ui(*parts.Get(key::kMessagesApp)), holder);
  // Without a user interface there is no phone button, dot or tip, and the two matching fields of
  // Messages stay null.
  if (parts.Get(key::kUserInterface))
    BuildMessageNotices(Ui(*parts.Get(key::kUserInterface)), BuildPhoneButton(parts), messages);
  phone.Active(false);
  parts.Put(key::kPhone, phone.object());
  parts.Put(key::kPhoneCanvas, canvas.object());
}

void WirePhonePart(SceneParts& parts) {
  SceneObject* input = parts.Get(key::kInputManager);
  SceneObject* button = parts.Get(key::kPhoneButton);
  // Links the button to the input manager's operation by name. Either object may be absent from
  // the scene, and the button then goes without this action.
  if (input && button) Ui(*button).Calls(*input, "Phone");
}

}  // namespace

const ScenePart kPhonePart{"phone", BuildPhonePart, WirePhonePart};

}  // namespace fl::phone
