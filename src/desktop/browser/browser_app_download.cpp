#include "desktop/browser/browser_app_download.h"

#include <utility>

#include "kit/pref_keys.h"
#include "kit/show.h"
#include "platform/core/reflection.h"

namespace fl {

void BrowserAppDownload::Start() { CheckDownloadedApps(); }

void BrowserAppDownload::CheckDownloadedApps() {
  const std::pair<SceneObject*, std::string_view> icons[] = {
      {DarEzidoLauncherIcon, keys::TwoWatch_Downloaded}, {DAdavLauncherIcon, keys::DAdav_Downloaded},
      {ZudarudLauncherIcon, keys::Zudarud_Downloaded},   {CasinoLauncherIcon, keys::Casino_Downloaded},
      {ZuzUrurLauncherIcon, keys::ZuzUrur_Downloaded},
  };
  for (const auto& [icon, flag] : icons) SetShown(icon, Prefs().HasKey(flag));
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
