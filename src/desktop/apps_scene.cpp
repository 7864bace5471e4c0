// The five apps the browser downloads: their launcher icons, shown once downloaded, and their
// windows. An app with a view of its own has its window put under its key for its part to fill;
// the others show a page saying they are on their way.
#include <array>
#include <string>

#include "content/desktop_strings.h"
#include "desktop/browser_app_download.h"
#include "desktop/desktop_module.h"
#include "desktop/desktop_scene.h"
#include "kit/scene_keys.h"
#include "kit/scene_parts.h"

namespace fl {
namespace desktop {
namespace {

struct AppEntry {
  const char* name;  // the icon's and the window's names start with it
  int slot;
  std::string_view sprite;
  const LocalText* title;
  const LocalText* promise;  // on the coming-soon page
  Color accent;
  SceneObject* BrowserAppDownload::*icon;
  const SceneKey* view = nullptr;  // where the app's own view goes, instead of the page
};

const std::array<AppEntry, 5> kDownloadableApps = {{
    {"DarEzido", kDarEzidoSlot, "AppStream", &text::DesktopDarEzido, &text::DarEzidoSoon,
     Color::FromBytes(120, 60, 220), &BrowserAppDownload::DarEzidoLauncherIcon},
    {"DAdav", kDadavSlot, "AppStore", &text::DesktopDadav, &text::DadavSoon, Color::FromBytes(30, 120, 200),
     &BrowserAppDownload::DAdavLauncherIcon},
    {"Zudarud", kZudarudSlot, "AppMusic", &text::DesktopZudarud, nullptr, Color::FromBytes(208, 0, 111),
     &BrowserAppDownload::ZudarudLauncherIcon, &key::kMusicWindow},
    {"Casino", kCasinoSlot, "AppCasino", &text::DesktopCasino, nullptr, Color::FromBytes(200, 150, 20),
     &BrowserAppDownload::CasinoLauncherIcon, &key::kCasinoWindow},
    {"ZuzUrur", kZuzUrurSlot, "AppVideo", &text::DesktopZuzUrur, nullptr, Color::FromBytes(220, 40, 40),
     &BrowserAppDownload::ZuzUrurLauncherIcon, &key::kVideoWindow},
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
    if (app.view) {
      parts.Put(*app.view, content.object());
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
