#pragma once
// The five apps the browser downloads, one row each: the name their icon and window start with,
// their place on the desktop, their icon, title and accent colour, the site that offers them, the
// key that says they are downloaded, the launcher icon the download record shows, and the board
// key under which their window waits for the app's own part.
#include <array>
#include <string_view>

#include "content/desktop_strings.h"
#include "content/web_strings.h"
#include "desktop/browser/browser_app_download.h"
#include "desktop/shell/desktop_scene.h"
#include "kit/pref_keys.h"
#include "kit/scene_keys.h"

namespace fl::desktop {

struct DesktopApp {
  const char* name;  // the icon's and the window's names start with it
  int slot;
  std::string_view icon;
  const LocalText* title;
  Color accent;
  const text::WebSite* site;
  std::string_view downloaded;  // the key that holds "true" once the app is downloaded
  SceneObject* BrowserAppDownload::*launcher;
  const SceneKey* window;
};

inline const std::array<DesktopApp, 5> kDesktopApps = {{
    {"DarEzido", kDarEzidoSlot, "AppStream", &text::DesktopDarEzido, Color::FromBytes(120, 60, 220),
     &text::kDarEzidoSite, keys::TwoWatch_Downloaded, &BrowserAppDownload::DarEzidoLauncherIcon, &key::kStreamWindow},
    {"DAdav", kDadavSlot, "AppStore", &text::DesktopDadav, Color::FromBytes(30, 120, 200), &text::kDadavSite,
     keys::DAdav_Downloaded, &BrowserAppDownload::DAdavLauncherIcon, &key::kStoreWindow},
    {"Zudarud", kZudarudSlot, "AppMusic", &text::DesktopZudarud, Color::FromBytes(208, 0, 111), &text::kZudarudSite,
     keys::Zudarud_Downloaded, &BrowserAppDownload::ZudarudLauncherIcon, &key::kMusicWindow},
    {"Casino", kCasinoSlot, "AppCasino", &text::DesktopCasino, Color::FromBytes(200, 150, 20), &text::kCasinoSite,
     keys::Casino_Downloaded, &BrowserAppDownload::CasinoLauncherIcon, &key::kCasinoWindow},
    {"ZuzUrur", kZuzUrurSlot, "AppVideo", &text::DesktopZuzUrur, Color::FromBytes(220, 40, 40), &text::kZuzUrurSite,
     keys::ZuzUrur_Downloaded, &BrowserAppDownload::ZuzUrurLauncherIcon, &key::kVideoWindow},
}};

}  // namespace fl::desktop
