// The five apps the browser downloads: their launcher icons, shown once downloaded, and their
// windows, each put under its app's key for the app's own part to fill.
#include <string>

#include "content/desktop_strings.h"
#include "desktop/browser/browser_app_download.h"
#include "desktop/desktop_module.h"
#include "desktop/shell/desktop_scene.h"
#include "kit/desktop_apps.h"
#include "kit/scene_keys.h"
#include "kit/scene_parts.h"

namespace fl {
namespace desktop {
namespace {

void BuildApps(SceneParts& parts) {
  SceneObject* screen = parts.Get(key::kDesktopScreen);
  SceneObject* windows = parts.Get(key::kDesktopWindows);
  if (!screen || !windows) return;
  SceneObject* iconsObject = screen->FindChild("Icons");
  if (!iconsObject) return;
  Ui icons(*iconsObject);
  SceneObject& recordObject = parts.world().CreateObject("DownloadedApps");
  BrowserAppDownload& record = recordObject.AddComponent<BrowserAppDownload>();
  for (size_t i = 0; i < kDesktopApps.size(); ++i) {
    const DesktopApp& app = *kDesktopApps[i];
    const std::string name(app.name);
    Ui icon = LauncherIcon(icons, name + "LauncherIcon", app.slot, app.icon, *app.title);
    icon.Active(false);
    record.launchers[i] = &icon.object();
    Ui content = AppWindow(Ui(*windows), icon.object(), name + "Window", *app.title, app.icon, app.accent);
    parts.Put(*app.window, content.object());
  }
  parts.Put(key::kDownloadedApps, recordObject);
}

}  // namespace
}  // namespace desktop

const ScenePart kDesktopAppsPart{"desktop apps", desktop::BuildApps, nullptr};
}  // namespace fl
