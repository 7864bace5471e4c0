#pragma once
// Which desktop apps have been downloaded: each one's launcher icon is on the desktop exactly when
// its download flag is stored.
#include <array>
#include <string>

#include "kit/desktop_apps.h"
#include "platform/core/component.h"

namespace fl {

class SceneObject;

class BrowserAppDownload : public Component {
 public:
  // Each app's launcher icon, in the order of the app table; each is a field `<app>LauncherIcon`
  // (`DarEzidoLauncherIcon`, ...).
  std::array<SceneObject*, desktop::kDesktopApps.size()> launchers{};

  void Start() override;
  void CheckDownloadedApps();
  void DownloadedAppSave(std::string _appName);
};

}  // namespace fl
