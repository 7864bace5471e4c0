// The five apps the browser downloads: their launcher icons, shown once downloaded, and their
// windows, each put under its app's key for the app's own part to fill.
#include <array>
#include <string>

#include "content/desktop_strings.h"
#include "desktop/browser/browser_app_download.h"
#include "desktop/desktop_module.h"
#include "desktop/shell/desktop_scene.h"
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
  Color accent;
  SceneObject* BrowserAppDownload::*icon;
  const SceneKey* view;  // where the window goes for the app's part
};

const std::array<AppEntry, 5> kDownloadableApps = {{
    {"DarEzido", kDarEzidoSlot, "AppStream", &text::DesktopDarEzido, Color::FromBytes(120, 60, 220),
     &BrowserAppDownload::DarEzidoLauncherIcon, &key::kStreamWindow},
    {"DAdav", kDadavSlot, "AppStore", &text::DesktopDadav, Color::FromBytes(30, 120, 200),
     &BrowserAppDownload::DAdavLauncherIcon, &key::kStoreWindow},
    {"Zudarud", kZudarudSlot, "AppMusic", &text::DesktopZudarud, Color::FromBytes(208, 0, 111),
     &BrowserAppDownload::ZudarudLauncherIcon, &key::kMusicWindow},
    {"Casino", kCasinoSlot, "AppCasino", &text::DesktopCasino, Color::FromBytes(200, 150, 20),
     &BrowserAppDownload::CasinoLauncherIcon, &key::kCasinoWindow},
    {"ZuzUrur", kZuzUrurSlot, "AppVideo", &text::DesktopZuzUrur, Color::FromBytes(220, 40, 40),
     &BrowserAppDownload::ZuzUrurLauncherIcon, &key::kVideoWindow},
}};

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
    parts.Put(*app.view, content.object());
  }
  parts.Put(key::kDownloadedApps, recordObject);
}

}  // namespace
}  // namespace desktop

const ScenePart kDesktopAppsPart{"desktop apps", desktop::BuildApps, nullptr};
}  // namespace fl
