#include "desktop/browser/browser_app_download.h"

#include "desktop/desktop_apps.h"
#include "kit/pref_keys.h"
#include "kit/show.h"
#include "platform/core/reflection.h"

namespace fl {

void BrowserAppDownload::Start() { CheckDownloadedApps(); }

void BrowserAppDownload::CheckDownloadedApps() {
  for (const desktop::DesktopApp& app : desktop::kDesktopApps)
    SetShown(this->*app.launcher, Prefs().HasKey(app.downloaded));
}

void BrowserAppDownload::DownloadedAppSave(std::string _appName) {
  Prefs().SetString(_appName, keys::kFlagTrue);
  CheckDownloadedApps();
}

}  // namespace fl

using fl::BrowserAppDownload;

FL_REGISTER(BrowserAppDownload) {
  FL_FIELD(DarEzidoLauncherIcon);
  FL_FIELD(DAdavLauncherIcon);
  FL_FIELD(ZudarudLauncherIcon);
  FL_FIELD(CasinoLauncherIcon);
  FL_FIELD(ZuzUrurLauncherIcon);
  FL_OP(CheckDownloadedApps);
  FL_OP(DownloadedAppSave);
}
