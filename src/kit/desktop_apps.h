#pragma once
// The five apps the browser downloads, one row each: the name their icon and window start with,
// their place on the desktop, their icon, title and accent colour, the site that offers them, the
// key that says they are downloaded, the key that says the player has signed in to them, and the
// board key under which their window waits for the app's own part. The desktop, the browser, each
// app's own screens and the phone read an app here; nothing else writes these down.
#include <array>
#include <string_view>

#include "content/desktop_strings.h"
#include "content/web_strings.h"
#include "kit/pref_keys.h"
#include "kit/scene_keys.h"
#include "platform/core/math.h"

namespace fl::desktop {

// Where a launcher icon stands on the desktop, counted down the columns from the top left.
enum IconSlot : int {
  kBrowserSlot,
  kUpgradeSlot,
  kWallpapersSlot,
  kDarEzidoSlot,
  kZuzUrurSlot,
  kDadavSlot,
  kZudarudSlot,
  kCasinoSlot,
};

struct DesktopApp {
  const char* name;  // the icon's and the window's names start with it
  IconSlot slot;
  std::string_view icon;
  const LocalText* title;
  Color accent;
  const text::WebSite* site;
  std::string_view downloaded;  // the key that holds "true" once the app is downloaded
  std::string_view signIn;      // the key that holds the sign-in once made; empty: the app asks none
  const SceneKey* window;
};

inline constexpr DesktopApp kDarEzidoApp{"DarEzido",
                                         kDarEzidoSlot,
                                         "AppStream",
                                         &text::DesktopDarEzido,
                                         Color::FromBytes(120, 60, 220),
                                         &text::kDarEzidoSite,
                                         keys::TwoWatch_Downloaded,
                                         keys::TwoWatchRegister,
                                         &key::kStreamWindow};
inline constexpr DesktopApp kDadavApp{"DAdav",
                                      kDadavSlot,
                                      "AppStore",
                                      &text::DesktopDadav,
                                      Color::FromBytes(30, 120, 200),
                                      &text::kDadavSite,
                                      keys::DAdav_Downloaded,
                                      keys::DadavRegister,
                                      &key::kStoreWindow};
inline constexpr DesktopApp kZudarudApp{"Zudarud",
                                        kZudarudSlot,
                                        "AppMusic",
                                        &text::DesktopZudarud,
                                        Color::FromBytes(208, 0, 111),
                                        &text::kZudarudSite,
                                        keys::Zudarud_Downloaded,
                                        keys::ZudarudRegister,
                                        &key::kMusicWindow};
inline constexpr DesktopApp kCasinoApp{"Casino",
                                       kCasinoSlot,
                                       "AppCasino",
                                       &text::DesktopCasino,
                                       Color::FromBytes(200, 150, 20),
                                       &text::kCasinoSite,
                                       keys::Casino_Downloaded,
                                       {},
                                       &key::kCasinoWindow};
inline constexpr DesktopApp kZuzUrurApp{"ZuzUrur",
                                        kZuzUrurSlot,
                                        "AppVideo",
                                        &text::DesktopZuzUrur,
                                        Color::FromBytes(220, 40, 40),
                                        &text::kZuzUrurSite,
                                        keys::ZuzUrur_Downloaded,
                                        keys::ZuzUrurRegister,
                                        &key::kVideoWindow};

// In the order the browser lists them and the download record keeps their launchers.
inline constexpr std::array<const DesktopApp*, 5> kDesktopApps = {&kDarEzidoApp, &kDadavApp, &kZudarudApp, &kCasinoApp,
                                                                  &kZuzUrurApp};

}  // namespace fl::desktop
