// The computer's desktop in the game scene: the seat in front of the monitor with its camera, the
// full-screen desktop with its wallpaper, launcher icons and task bar, the upgrade and wallpaper
// windows, and the computer's level behind the models on the desk.
#include "desktop/shell/desktop_scene.h"

#include <string>

#include "content/assets/names.h"
#include "content/desktop_strings.h"
#include "content/registration_strings.h"
#include "desktop/desktop_module.h"
#include "desktop/shell/app_launch_loader.h"
#include "desktop/shell/app_open_n_close.h"
#include "desktop/shell/desktop_enter.h"
#include "desktop/shell/desktop_manager.h"
#include "desktop/shell/desktop_system.h"
#include "desktop/shell/desktop_upgrade.h"
#include "desktop/shell/taskbar_needs.h"
#include "desktop/shell/typing_sound.h"
#include "desktop/shell/upgrade_effect.h"
#include "desktop/shell/wallpapers.h"
#include "kit/keep_clear.h"
#include "kit/scene_parts.h"
#include "kit/services/player_body.h"
#include "kit/text_styles.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"

namespace fl {
namespace desktop {
namespace {

constexpr float kIconSize = 104;
// Icons are 140 by 148 with their margins, so this 160 by 168 grid leaves 20 units between
// neighbours both ways.
constexpr float kIconColumn = 160;
constexpr float kIconRow = 168;
constexpr int kIconsPerColumn = 5;
constexpr float kWindowWidth = 1380;
constexpr float kWindowHeight = 860;

constexpr Color kUpgradeAccent = Color::FromBytes(70, 110, 220);
constexpr Color kWallpaperAccent = Color::FromBytes(40, 150, 140);

// The computer's prices: from level 0 to 1, 1 to 2 and 2 to 3; the last stands for the top.
constexpr float kUpgradeCosts[] = {150, 800, 4000, 4000};
// The seat: where the eyes are in front of the monitor, and how wide they see.
constexpr Vec3 kSeatFromMonitor{0, 0.36f, -0.62f};
constexpr float kSeatFov = 52;

}  // namespace

// Places an icon by slot, filling columns from the top: slot 7 is column 7 / 5 = 1 and row 7 % 5 =
// 2, giving x = 36 + 160 = 196 and y = -32 - 336 = -368. The integer division is what picks the
// column.
Ui LauncherIcon(Ui icons, std::string name, int slot, std::string_view sprite, const LocalText& caption) {
  const float x = 36 + kIconColumn * static_cast<float>(slot / kIconsPerColumn);
  const float y = -32 - kIconRow * static_cast<float>(slot % kIconsPerColumn);
  Ui icon = icons.Child(std::move(name)).Anchor(0, 1).At(x, y).Size(kIconSize + 36, kIconSize + 44);
  icon.Button(palette::kClear);
  icon.Child("Picture").Anchor(0.5f, 1).At(0, -4).Size(kIconSize, kIconSize).Icon(sprite);
  // The caption is 156 wide, more than the 140 of its button but still within the 160 column, so
  // neighbouring names do not run into each other.
  icon.Child("Name").Anchor(0.5f, 0).At(0, 2).Size(kIconSize + 52, 36).Text(caption, style::kCaption.Bold().In(kWhite));
  icon.Add<AppOpenNClose>();
  // The opener has no App yet; AppWindow fills it in later, and until then AppOpen returns without
  // doing anything.
  icon.Calls(icon.object(), "AppOpen");
  return icon;
}

// Builds a hidden window with its title bar, content area and loading overlay, and links it with
// its launcher both ways: the close button calls the launcher's AppClose, and the launcher's
// opener receives the window and the overlay. The launcher should therefore already carry an
// AppOpenNClose, as those from LauncherIcon do. The caller gets the content area rather than the
// window, so what it adds stays below the title bar.
Ui AppWindow(Ui windows, SceneObject& launcher, std::string name, const LocalText& title, std::string_view icon,
             const Color& accent) {
  // On a 4:3 screen the window stands in the middle. Upright it fills the screen above the task
  // bar, and its page, still as wide as on a monitor, pans sideways under the finger as a wide page
  // does in a phone's browser: every text keeps its size and the frontmost window is the only one seen.
  Ui window =
      windows.Child(std::move(name)).Anchor(0.5f, 0.5f).At(70, kTaskbarHeight / 2).Size(kWindowWidth, kWindowHeight);
  window.Narrow([](Ui& u) { u.At(0, kTaskbarHeight / 2); });
  // With stretched anchors the size is a difference from the parent: for a parent H high and a
  // task bar T high, the window is H - T high and centred T / 2 above the middle, so it spans from
  // T up to H.
  window.Upright([](Ui& u) {
    u.Anchors({0, 0}, {1, 1}).Pivot(0.5f, 0.5f).At(0, kTaskbarHeight / 2).Size(0, -kTaskbarHeight);
  });
  window.Box(kWindowBody);
  Ui bar = window.Child("TitleBar").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, kTitleBarHeight).Box(accent);
  bar.Add<KeepClear>();  // no notice lies over the close button
  bar.Child("Icon").Anchor(0, 0.5f).At(30, 0).Size(40, 40).Icon(icon);
  // The title is 220 narrower than the bar, which keeps room for the icon and the close button.
  bar.Child("Title")
      .Anchors({0, 0}, {1, 1})
      .Size(-220, 0)
      .At(0, 0)
      .Text(title, style::kBodyLarge.Bold().Left().In(kWhite));
  Ui close =
      bar.Child("WindowClose").Anchor(1, 0.5f).Size(kTitleBarHeight + 16, kTitleBarHeight).Button(palette::kDanger);
  close.Caption(text::CloseWindow, style::kButton.In(kWhite));
  close.Calls(launcher, "AppClose");
  // Pivoted at the bottom and shorter by the title bar's height, so the strip left free is at the
  // top.
  Ui content = window.Child("Content").Anchors({0, 0}, {1, 1}).Pivot(0.5f, 0).Size(0, -kTitleBarHeight);
  // Upright, the content keeps the full 1380 width from the left edge, and what exceeds the window
  // is what the ScrollRect pans over.
  content.Upright([](Ui& u) { u.Anchors({0, 0}, {0, 1}).Pivot(0, 0).Size(kWindowWidth, -kTitleBarHeight); });
  // Every window gets the ScrollRect, but in the wide layout the content is exactly as wide as the
  // window, so there is nothing to pan.
  window.Add<ScrollRect>([&](ScrollRect& s) {
    s.content = &content.object();
    s.vertical = false;
    s.horizontal = true;
  });
  // The overlay covers the window below its title bar while the app loads: the close button
  // takes a press all the while.
  Ui loader = window.Child("Loader").Anchors({0, 0}, {1, 1}).Pivot(0.5f, 0).Size(0, -kTitleBarHeight).Box(kWhite);
  Ui track = loader.Child("Track").Anchor(0.5f, 0.5f).Size(520, 18).Box(kLoaderTrack).Passive();
  Image& fill = track.Child("Fill").Stretch().Bar(accent).image();
  loader.Child("Icon").Anchor(0.5f, 0.5f).At(0, 110).Size(128, 128).Icon(icon);
  // The overlay's colours repeat those its images were built with, because AppLaunchLoader
  // repaints them on each opening after the last fade left them transparent.
  loader.Add<AppLaunchLoader>([&](AppLaunchLoader& l) {
    l.BackgroundImage = &loader.image();
    l.ImageBackgroundImage = &track.image();
    l.img = &fill;
    l.ColorBackground = kWhite;
    l.ColorImageBackground = kLoaderTrack;
    l.ColorImage = accent;
    l.ZeroAlphaColor = Color(1, 1, 1, 0);
  });
  // Both start hidden; AppOpen shows them again, and the overlay's OnEnable then starts the bar
  // from empty.
  loader.Active(false);
  window.Active(false);
  if (auto* opener = launcher.GetComponent<AppOpenNClose>()) {
    opener->App = &window.object();
    opener->Loader = &loader.object();
  }
  return content;
}

// Turns a bare field into a text input: a white box with a line along its bottom edge, one label
// for the typed text and another for the placeholder, at most 64 characters. The caller sizes and
// places the field beforehand and gets the InputField back to read or bind.
InputField& TextField(Ui field, const LocalText& placeholder, const TextStyle& text) {
  field.Box(kWhite);
  field.Child("Frame").Anchors({0, 0}, {1, 0}).Pivot(0.5f, 0).Size(0, 3).Box(kFieldFrame).Passive();
  Ui shown = field.Child("Text").Stretch(16).Words("", text.Left().In(kInk));
  Ui hint = field.Child("Placeholder").Stretch(16).Text(placeholder, text.Left().In(kInkDim));
  InputField& input = field.Add<InputField>([&](InputField& f) {
    f.textComponent = &shown.label();
    f.placeholder = &hint.object();
    f.characterLimit = 64;
  });
  // TypingSound keeps the address of the InputField, so that component has to be added first. The
  // binding below then sends "Play" to this same object on each change of the text.
  field.Add<TypingSound>([&](TypingSound& t) {
    t.clip = AudioClip::FindByName("KeyPress");
    t.field = &input;
  });
  input.onValueChanged.AddBinding(field.object(), "Play");
  return input;
}

namespace {

// Adds an empty line of text across the parent, 60 units in from either side, with its top edge at
// y; y is negative because it counts down from the parent's top. The label is returned so that a
// panel can keep it and write to it later.
Label& Caption(Ui parent, const char* name, float y, float height, const TextStyle& style) {
  return parent.Child(name).Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).At(0, y).Size(-120, height).Words("", style).label();
}

// Lays out the upgrade window and gives its DesktopUpgrade panel the labels to write in. The panel
// is added before them, so its pointers are filled in one by one as each label is made.
void BuildUpgradeWindow(Ui windows, SceneObject& launcher, SceneObject& manager) {
  Ui content = AppWindow(windows, launcher, "UpgradeWindow", text::DesktopUpgrade, "AppUpgrade", kUpgradeAccent);
  content.Child("Title")
      .Anchors({0, 1}, {1, 1})
      .Pivot(0.5f, 1)
      .At(0, -50)
      .Size(-120, 60)
      .Text(text::UpgradeTitle, style::kTitleSmall.In(kInk));
  content.Child("Picture").Anchor(0.5f, 1).At(0, -130).Size(180, 180).Icon("AppUpgrade");
  DesktopUpgrade& panel = content.Add<DesktopUpgrade>();
  panel.modelText = &Caption(content, "ModelText", -330, 50, style::kButtonLarge.Regular().In(kInk));
  // The caption ends 12 left of the centre and the number starts 12 right of it, so the two stay
  // 24 apart however long the translated caption or the number is.
  content.Child("LevelCaption")
      .Anchor(0.5f, 1)
      .Pivot(1, 1)
      .At(-12, -400)
      .Size(300, 60)
      .Text(text::UpgradeLevelCaption, style::kButtonLarge.Regular().Right().In(kInkDim));
  panel.currentLevelText = &content.Child("currentLevelText")
                                .Anchor(0.5f, 1)
                                .Pivot(0, 1)
                                .At(12, -400)
                                .Size(160, 60)
                                .Words("", style::kTitleSmall.Left().In(kUpgradeAccent))
                                .label();
  panel.UpgradeCostText = &Caption(content, "UpgradeCostText", -470, 50, style::kButtonLarge.Regular().In(kInk));
  Ui button = content.Child("UpgradeButton").Anchor(0.5f, 1).At(0, -560).Size(420, 90).Button(kUpgradeAccent);
  button.Caption(text::UpgradeButton, style::kSubheading.In(kWhite));
  // The press goes by name to the manager's object, not through the panel: DesktopManager::Upgrade
  // does the charging and then tells its listeners.
  button.Calls(manager, "Upgrade");
  Ui top = content.Child("TopLevelNote").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).At(0, -670).Size(-120, 44);
  top.Text(text::UpgradeTopLevel, style::kBody.Bold().In(kUpgradeAccent));
  // Hidden from the start; the panel is given the object so that it can be shown.
  top.Active(false);
  panel.topLevelNote = &top.object();
  content.Child("Hint")
      .Anchors({0, 0}, {1, 0})
      .Pivot(0.5f, 0)
      .At(0, 30)
      .Size(-120, 40)
      .Text(text::UpgradeHint, style::kLabel.In(kInkDim));
}

// Builds the chooser around the Wallpapers component that already sits on the desktop screen,
// handing it the preview image to draw in. The preview is separate from the desktop's own
// wallpaper image.
void BuildWallpaperWindow(Ui windows, SceneObject& launcher, Wallpapers& wallpapers) {
  Ui content =
      AppWindow(windows, launcher, "WallpapersWindow", text::DesktopWallpapers, "AppWallpapers", kWallpaperAccent);
  Ui frame = content.Child("Preview").Anchor(0.5f, 1).At(0, -60).Size(960, 540).Box(kInk).Passive();
  // The inset of 8 lets the dark frame show as a border around the picture.
  Ui preview = frame.Child("selectorImage").Stretch(8);
  wallpapers.selectorImage = &preview.image();
  preview.Passive();
  const TextStyle arrow = style::kDisplayLarge.In(kWhite);
  // Both arrows call NextImage and differ only in the step, -1 or 1. At 580 from the centre and
  // 110 wide they reach from 525 to 635, clear of the preview's edge at 480 and inside the
  // window's at 690.
  content.Child("PreviousWallpaper")
      .Anchor(0.5f, 1)
      .At(-580, -330)
      .Size(110, 110)
      .Button(kWallpaperAccent)
      .Caption(text::WallpaperPrevious, arrow)
      .Calls(wallpapers, &Wallpapers::NextImage, Value(-1));
  content.Child("NextWallpaper")
      .Anchor(0.5f, 1)
      .At(580, -330)
      .Size(110, 110)
      .Button(kWallpaperAccent)
      .Caption(text::WallpaperNext, arrow)
      .Calls(wallpapers, &Wallpapers::NextImage, Value(1));
  content.Child("SaveWallpaper")
      .Anchor(0.5f, 0)
      .At(0, 50)
      .Size(440, 90)
      .Button(kWallpaperAccent)
      .Caption(text::WallpaperSave, style::kButtonLarge.In(kWhite))
      .Calls(wallpapers, &Wallpapers::SaveSelectedImage);
}

// Four small meters with the needs' icons, beside the leave button.
void BuildTaskbarNeeds(Ui bar) {
  // Matched by index with assets::kNeedIcons, so the two must keep the same order, and there must
  // be no more icons than the four colours here.
  constexpr Color kColors[] = {palette::kHunger, palette::kToilet, palette::kSleep, palette::kShower};
  Ui needs = bar.Child("TaskbarNeeds").Anchor(0, 0.5f).Pivot(0, 0.5f).At(340, 0).Size(560, kTaskbarHeight);
  TaskbarNeeds& shown = needs.Add<TaskbarNeeds>();
  for (size_t i = 0; i < assets::kNeedIcons.size(); ++i) {
    // Each meter takes 140 units, and four fill the 560 of the row. The third starts at 280: its
    // icon ends at 324 and its track runs from 330 to 406, leaving 14 before the next.
    const float x = 140 * static_cast<float>(i);
    const std::string name(assets::kNeedIcons[i]);
    needs.Child(name + "Icon").Anchor(0, 0.5f).Pivot(0, 0.5f).At(x, 0).Size(44, 44).Icon(assets::kNeedIcons[i]);
    Ui track = needs.Child(name + "Track").Anchor(0, 0.5f).Pivot(0, 0.5f).At(x + 50, 0).Size(76, 14);
    track.Box(palette::kTrack).Passive();
    // The bar is a child stretched over its track, and TaskbarNeeds keeps the image to set its
    // fill.
    shown.bars[i] = &track.Child(name + "Bar").Stretch().Bar(kColors[i]).image();
  }
}

// Builds the strip along the bottom of the screen. The balance and the clock get only a starting
// text here and are put under their keys, so that other scene parts can find them and write the
// real values.
void BuildTaskbar(Ui screen, DesktopSystem& system, SceneParts& parts) {
  Ui bar = screen.Child("Taskbar").Anchors({0, 0}, {1, 0}).Pivot(0.5f, 0).Size(0, kTaskbarHeight);
  bar.Box(palette::kPanelSolid);
  bar.Child("LeaveComputer")
      .Anchor(0, 0.5f)
      .At(110, 0)
      .Size(200, kTaskbarHeight - 12)
      .Button(palette::kButton)
      .Caption(text::LeaveComputer, style::kBody.Bold())
      .Calls(system, &DesktopSystem::Disable);
  Ui balance = bar.Child("BalanceDesktopText")
                   .Anchor(1, 0.5f)
                   .At(-330, 0)
                   .Size(360, kTaskbarHeight)
                   .Words("", style::kBodyLarge.Bold().Right());
  Ui clock = bar.Child("DesktopClock")
                 .Anchor(1, 0.5f)
                 .At(-90, 0)
                 .Size(140, kTaskbarHeight)
                 .Words("00:00", style::kBodyLarge.Bold());
  BuildTaskbarNeeds(bar);
  parts.Put(key::kBalanceDesktopText, balance.object());
  parts.Put(key::kDesktopClock, clock.object());
}

// Makes the banner that DesktopManager::Upgrade shows after a purchase; it stays inactive until
// then.
SceneObject& BuildUpgradeEffect(Ui screen) {
  Ui effect = screen.Child("UpgradeEffect").Anchor(0.5f, 0.5f).Size(620, 180).Box(Color::FromBytes(70, 110, 220, 230));
  effect.Passive();
  // Presses go through the banner to the window beneath, so the player can keep using the desktop
  // while it is up.
  effect.Add<CanvasGroup>([](CanvasGroup& g) { g.blocksRaycasts = false; });
  effect.Child("Text").Stretch().Text(text::UpgradeDone, style::kDisplay.In(kWhite));
  effect.Add<UpgradeEffect>();
  effect.Active(false);
  return effect.object();
}

// Creates the fixed viewpoint at an offset from the computer: a monitor at (2, 1, 3) puts the eyes
// at (2, 1.36, 2.38). Without a computer the offset counts from the origin. Camera and listener
// share one object that starts inactive, so DesktopEnter switches sight and hearing together.
SceneObject& BuildSeat(World& world, const SceneObject* computer) {
  SceneObject& seat = world.CreateObject("DesktopCamera");
  const Vec3 monitor = computer ? computer->position() : Vec3(0, 0, 0);
  seat.SetPosition(monitor + kSeatFromMonitor);
  seat.AddComponent<AudioListener>();
  seat.AddComponent<Camera>([](Camera& c) {
    c.fieldOfView = kSeatFov;
    c.nearClipPlane = 0.03f;
    c.farClipPlane = 60;
  });
  seat.SetActive(false);
  return seat;
}

DesktopManager& BuildManager(World& world, SceneObject* models, SceneObject& effect) {
  return world.CreateObject("DesktopManager").AddComponent<DesktopManager>([&](DesktopManager& m) {
    m.DesktopUpgradeCosts.assign(std::begin(kUpgradeCosts), std::end(kUpgradeCosts));
    m.UpgradeEffect = &effect;
    m.UpgradeClip = AudioClip::FindByName("Upgrade");
    if (models) {
      // The children are taken in scene order and their position is the level they stand for, so
      // the first child is the model of level 0. Four prices allow levels 0 to 3, which calls for
      // four models in rising order.
      for (const auto& model : models->children()) m.LevelDesktopsObjects.push_back(model.get());
    }
  });
}

// Builds the desktop from back to front, then publishes its pieces under their keys. BuildApps
// gives up without the screen and window keys, so this part has to be built before the apps part.
// The computer and its models are looked up here and have to be in place earlier still.
void BuildDesktop(SceneParts& parts) {
  World& world = parts.world();
  Ui canvas = Ui::Canvas(world, "Desktop", kDesktopLayer);
  Ui screen = canvas.Child("DesktopScreen").Stretch();
  Ui wallpaper = screen.Child("Wallpaper").Stretch();
  wallpaper.image().color = kWhite;
  // Only the wallpaper image is set here; the preview image follows in BuildWallpaperWindow.
  Wallpapers& wallpapers = screen.Add<Wallpapers>([&](Wallpapers& w) {
    for (const auto name : assets::kWallpapers) w.WallpaperSprites.push_back(Sprite::FindByName(name));
    w.mainImage = &wallpaper.image();
  });
  // BuildApps looks this object up by the name "Icons". The order of these siblings is also their
  // depth: windows lie over icons, and the task bar and upgrade banner, added later, lie over
  // both. A window brought to the front moves only among its siblings in "Windows", so it does not
  // cover the task bar.
  Ui icons = screen.Child("Icons").Stretch();
  Ui windows = screen.Child("Windows").Stretch();
  DesktopSystem& system = screen.Add<DesktopSystem>();
  BuildTaskbar(screen, system, parts);
  SceneObject& effect = BuildUpgradeEffect(screen);
  DesktopManager& manager = BuildManager(world, parts.Get(key::kComputerModels), effect);

  // Only the icon is made here. It is published under its own key so that a window can be attached
  // to it elsewhere, as AppWindow does for the other launchers.
  Ui browser = LauncherIcon(icons, "BrowserIcon", kBrowserSlot, "AppBrowser", text::DesktopBrowser);
  Ui upgrade = LauncherIcon(icons, "UpgradeIcon", kUpgradeSlot, "AppUpgrade", text::DesktopUpgrade);
  Ui chooser = LauncherIcon(icons, "WallpapersIcon", kWallpapersSlot, "AppWallpapers", text::DesktopWallpapers);
  BuildUpgradeWindow(windows, upgrade.object(), manager.object());
  BuildWallpaperWindow(windows, chooser.object(), wallpapers);

  // The screen starts both folded to nothing and inactive; DesktopEnter::Enter is what activates
  // it.
  screen.object().SetLocalScale({0, 0, 0});
  screen.Active(false);
  parts.Put(key::kDesktopScreen, screen.object());
  parts.Put(key::kDesktopWindows, windows.object());
  parts.Put(key::kDesktopManager, manager.object());
  parts.Put(key::kBrowserIcon, browser.object());

  SceneObject* computer = parts.Get(key::kComputer);
  SceneObject& seat = BuildSeat(world, computer);
  // Without a computer the desktop is still built, but there is no DesktopEnter to open it. The
  // player's controller and camera are left for WireDesktop.
  if (computer) {
    computer->AddComponent<DesktopEnter>([&](DesktopEnter& e) {
      e.DesktopScreen = &screen.object();
      e.DesktopCamera = &seat;
    });
  }
}

// Every window of every app joins the list that standing up closes; the seat takes the player's
// controller and camera.
void WireDesktop(SceneParts& parts) {
  SceneObject* screen = parts.Get(key::kDesktopScreen);
  SceneObject* windows = parts.Get(key::kDesktopWindows);
  SceneObject* computer = parts.Get(key::kComputer);
  if (!screen || !windows || !computer) return;
  // Neither result is checked: BuildDesktop puts DesktopSystem on the screen it publishes and
  // DesktopEnter on the computer it finds. A computer registered only after that build would have
  // no DesktopEnter, and the lines below would use a null pointer.
  DesktopSystem* system = screen->GetComponent<DesktopSystem>();
  DesktopEnter* enter = computer->GetComponent<DesktopEnter>();
  // Collected in the wiring step rather than while building, because BuildApps also hangs its
  // windows under this object and they have to be there by now.
  for (const auto& window : windows->children()) system->DesktopApplications.push_back(window.get());
  system->enter = enter;
  enter->controller = parts.GetComponent<PlayerBody>(key::kController);
  enter->PlayerCamera = parts.Get(key::kCamera);
}

}  // namespace
}  // namespace desktop

// The build function comes first and the wiring function second; the wiring relies on keys that
// the build has published.
const ScenePart kDesktopPart{"desktop", desktop::BuildDesktop, desktop::WireDesktop};
}  // namespace fl
