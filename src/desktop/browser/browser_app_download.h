#pragma once
// Which desktop apps have been downloaded: each one's launcher icon is on the desktop exactly when
// its download flag is stored.
#include <string>

#include "platform/core/component.h"

namespace fl {

class SceneObject;

class BrowserAppDownload : public Component {
 public:
  SceneObject* DarEzidoLauncherIcon = nullptr;
  SceneObject* DAdavLauncherIcon = nullptr;
  SceneObject* ZudarudLauncherIcon = nullptr;
  SceneObject* CasinoLauncherIcon = nullptr;
  SceneObject* ZuzUrurLauncherIcon = nullptr;

  void Start() override;
  void CheckDownloadedApps();
  void DownloadedAppSave(std::string _appName);
};

}  // namespace fl
