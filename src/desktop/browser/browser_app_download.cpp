/*
 * Shows each app's launcher icon according to whether its download flag exists in the preferences.
 * Start and every saved download recheck the whole table, so the flags alone decide what is shown.
 */
#include "desktop/browser/browser_app_download.h"

#include "kit/pref_keys.h"
#include "kit/show.h"
#include "platform/core/reflection.h"

namespace fl {

void BrowserAppDownload::Start() { CheckDownloadedApps(); }

void BrowserAppDownload::CheckDownloadedApps() {
  for (size_t i = 0; i < launchers.size(); ++i)
    SetShown(launchers[i], Prefs().HasKey(desktop::kDesktopApps[i]->downloaded));
}

void BrowserAppDownload::DownloadedAppSave(std::string _appName) {
  Prefs().SetString(_appName, keys::kFlagTrue);
  CheckDownloadedApps();
}

}  // namespace fl

using fl::BrowserAppDownload;

FL_REGISTER(BrowserAppDownload) {
  for (size_t i = 0; i < fl::desktop::kDesktopApps.size(); ++i) {
    // The index is captured by value, because the accessors are used after the loop has ended.
    c.Property(
        std::string(fl::desktop::kDesktopApps[i]->name) + "LauncherIcon",
        [i](const BrowserAppDownload& self) { return self.launchers[i]; },
        [i](BrowserAppDownload& self, fl::SceneObject* icon) { self.launchers[i] = icon; });
  }
  FL_OP(CheckDownloadedApps);
  FL_OP(DownloadedAppSave);
}
