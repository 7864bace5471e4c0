// Every component class of the desktop module, in one list for the reflection registry.
#include "desktop/desktop_module.h"

#include "desktop/app_launch_loader.h"
#include "desktop/app_open_n_close.h"
#include "desktop/browser.h"
#include "desktop/browser_app_download.h"
#include "desktop/browser_app_downloader.h"
#include "desktop/dadav.h"
#include "desktop/dadav_button.h"
#include "desktop/dadav_game.h"
#include "desktop/death_screen.h"
#include "desktop/desktop_enter.h"
#include "desktop/desktop_events.h"
#include "desktop/desktop_manager.h"
#include "desktop/desktop_system.h"
#include "desktop/desktop_upgrade.h"
#include "desktop/hacking_process.h"
#include "desktop/taskbar_needs.h"
#include "desktop/typing_sound.h"
#include "desktop/upgrade_effect.h"
#include "desktop/wallpapers.h"
#include "desktop/zudarud_content.h"
#include "desktop/zudarud_player.h"
#include "desktop/zudarud_registration.h"
#include "platform/core/reflection.h"

namespace fl {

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

}  // namespace fl
