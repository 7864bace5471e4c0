// The five apps the browser downloads: their launcher icons, shown once downloaded, and their
// windows: the apps with a view of their own are filled by their parts, the others say they are
// on their way.
#include <array>
#include <string>

#include "content/desktop_strings.h"
#include "desktop/browser_app_download.h"
#include "desktop/desktop_module.h"
#include "desktop/desktop_scene.h"
#include "kit/scene_parts.h"

namespace fl {
namespace desktop {
namespace {

struct AppEntry {
  const char* name;  // the icon's and the window's names start with it
  int slot;
  std::string_view sprite;
  const LocalText* title;
  const LocalText* promise;
  Color accent;
  SceneObject* BrowserAppDownload::*icon;
};

const std::array<AppEntry, 5> kDownloadableApps = {{
    {"DarEzido", kDarEzidoSlot, "AppStream", &text::DesktopDarEzido, &text::DarEzidoSoon,
     Color::FromBytes(120, 60, 220), &BrowserAppDownload::DarEzidoLauncherIcon},
    {"DAdav", kDadavSlot, "AppStore", &text::DesktopDadav, &text::DadavSoon, Color::FromBytes(30, 120, 200),
     &BrowserAppDownload::DAdavLauncherIcon},
    {"Zudarud", kZudarudSlot, "AppMusic", &text::DesktopZudarud, &text::ZudarudSoon, Color::FromBytes(208, 0, 111),
     &BrowserAppDownload::ZudarudLauncherIcon},
    {"Casino", kCasinoSlot, "AppCasino", &text::DesktopCasino, &text::CasinoSoon, Color::FromBytes(200, 150, 20),
     &BrowserAppDownload::CasinoLauncherIcon},
    {"ZuzUrur", kZuzUrurSlot, "AppVideo", &text::DesktopZuzUrur, &text::ZuzUrurSoon, Color::FromBytes(220, 40, 40),
     &BrowserAppDownload::ZuzUrurLauncherIcon},
}};

void BuildComingSoon(Ui content, const AppEntry& app) {
  content.Child("Logo").Anchor(0.5f, 1).At(0, -90).Size(220, 220).Icon(app.sprite);
  content.Child("Name").Anchor(0.5f, 1).At(0, -340).Size(1000, 80).Text(
      *app.title, {60, TextAnchor::MiddleCenter, app.accent, FontStyle::Bold});
  content.Child("ComingSoon")
      .Anchor(0.5f, 1)
      .At(0, -440)
      .Size(1000, 70)
      .Text(text::ComingSoon, {46, TextAnchor::MiddleCenter, kInk, FontStyle::Bold});
  content.Child("Promise").Anchor(0.5f, 1).At(0, -530).Size(1100, 100).Text(*app.promise,
                                                                            {30, TextAnchor::UpperCenter, kInkDim});
}

void BuildApps(SceneParts& parts) {
  SceneObject* screen = parts.Get(key::kDesktopScreen);
  SceneObject* windows = parts.Get(key::kDesktopWindows);
  if (!screen || !windows) return;
  SceneObject* iconsObject = screen->FindChild("Icons");
  if (!iconsObject) return;
  Ui icons(*iconsObject);
  SceneObject& recordObject = parts.world().CreateObject("DownloadedApps");
  BrowserAppDownload& record = recordObject.AddComponent<BrowserAppDownload>();
  for (const AppEntry& app : kDownloadableApps) {
    const std::string name(app.name);
    Ui icon = LauncherIcon(icons, name + "LauncherIcon", app.slot, app.sprite, *app.title);
    icon.Active(false);
    record.*app.icon = &icon.object();
    Ui content = AppWindow(Ui(*windows), icon.object(), name + "Window", *app.title, app.sprite, app.accent);
    // The streaming platform, the store and the music service have views of their own, which
    // their parts fill; the others are on their way.
    if (name == "Zudarud") {
      parts.Put(key::kMusicWindow, content.object());
    } else if (name == "DAdav") {
      parts.Put(key::kStoreWindow, content.object());
    } else if (name == "DarEzido") {
      parts.Put(key::kStreamWindow, content.object());
    } else {
      BuildComingSoon(content, app);
    }
  }
  parts.Put(key::kDownloadedApps, recordObject);
}

}  // namespace
}  // namespace desktop

const ScenePart kDesktopAppsPart{"desktop apps", desktop::BuildApps, nullptr};
}  // namespace fl
