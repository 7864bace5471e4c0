// Every component class of the desktop module, in one list for the reflection registry.
#include "desktop/desktop_module.h"

#include "desktop/browser/browser.h"
#include "desktop/browser/browser_app_download.h"
#include "desktop/browser/browser_app_downloader.h"
#include "desktop/dadav/dadav.h"
#include "desktop/dadav/dadav_button.h"
#include "desktop/dadav/dadav_game.h"
#include "desktop/events/death_screen.h"
#include "desktop/events/desktop_events.h"
#include "desktop/events/hacking_process.h"
#include "desktop/shell/app_launch_loader.h"
#include "desktop/shell/app_open_n_close.h"
#include "desktop/shell/desktop_enter.h"
#include "desktop/shell/desktop_manager.h"
#include "desktop/shell/desktop_system.h"
#include "desktop/shell/desktop_upgrade.h"
#include "desktop/shell/taskbar_needs.h"
#include "desktop/shell/typing_sound.h"
#include "desktop/shell/upgrade_effect.h"
#include "desktop/shell/wallpapers.h"
#include "desktop/zudarud/zudarud_content.h"
#include "desktop/zudarud/zudarud_player.h"
#include "desktop/zudarud/zudarud_registration.h"
#include "kit/messages.h"
#include "kit/services/modal_screens.h"
#include "platform/core/reflection.h"

namespace fl {

// A new component of this module needs a line here as well as its own FL_REGISTER block, and its
// header among the includes above. ZudarudButton and ZudarudSeek have no header of their own name
// there; their declarations come in through the other includes.
void RegisterDesktopClasses() {
  FL_CLASS(AppLaunchLoader);
  FL_CLASS(AppOpenNClose);
  FL_CLASS(Browser);
  FL_CLASS(BrowserAppDownload);
  FL_CLASS(BrowserAppDownloader);
  FL_CLASS(Dadav);
  FL_CLASS(DadavButton);
  FL_CLASS(DadavGame);
  FL_CLASS(DeathScreen);
  FL_CLASS(DesktopEnter);
  FL_CLASS(DesktopEvents);
  FL_CLASS(DesktopManager);
  FL_CLASS(DesktopSystem);
  FL_CLASS(DesktopUpgrade);
  FL_CLASS(TaskbarNeeds);
  FL_CLASS(HackingProcess);
  FL_CLASS(TypingSound);
  FL_CLASS(UpgradeEffect);
  FL_CLASS(Wallpapers);
  FL_CLASS(ZudarudButton);
  FL_CLASS(ZudarudContent);
  FL_CLASS(ZudarudPlayer);
  FL_CLASS(ZudarudRegistration);
  FL_CLASS(ZudarudSeek);
}

namespace {

// Sitting at the computer holds the player, who leaves it by escape; the desktop takes the
// controller itself.
void RegisterDesktopScreens() {
  // The key is the one the event screens are built under, so this entry and those screens refer to
  // the same desktop. The fields are named, but C++ still requires them in the order the struct
  // declares them.
  RegisterModalScreen({.name = "DesktopScreen",
                       .key = key::kDesktopScreen,
                       .escape = msg::kDisable,
                       .precedence = 70,
                       .mode = InputMode::TaskScreen,
                       .stopsController = true});
}

}  // namespace

// Hands over the two registration functions without calling them, together with the scene parts.
// The order of the parts matters: kDesktopPart leads because the others fill what it makes, and a
// part that looks up its window, as the store's does, builds nothing when that window is not there
// yet. A new part belongs after whatever creates the objects it looks up.
Module DesktopModule() {
  return {"desktop",
          RegisterDesktopClasses,
          {kDesktopPart, kDesktopAppsPart, kBrowserPart, kDesktopEventsPart, kMusicPart, kDadavPart},
          nullptr,
          RegisterDesktopScreens};
}

}  // namespace fl
