// Every component class of the adverts module, in one list for the reflection registry; the
// provider it installs and its driver command.
#include "ads/ads_module.h"

#include "ads/ad_manager.h"
#include "ads/ad_trigger.h"
#include "ads/house_adverts.h"
#include "platform/app/driver.h"
#include "platform/core/reflection.h"

namespace fl {

void RegisterAdsClasses() {
  FL_CLASS(AdManager);
  FL_CLASS(AdTrigger);
  FL_CLASS(HouseAdvertScreen);
}

void InstallHouseAdverts() { ads::SetProvider(ads::MakeHouseProvider()); }

void AddAdsDriverCommands() {
  Driver::AddCommand(
      "adverts",
      [](Driver&, std::string_view args) -> std::string {
        if (args == "on") {
          InstallHouseAdverts();
        } else if (args == "off") {
          ads::SetProvider(nullptr);
        } else {
          return "error: adverts takes on or off";
        }
        return "ok";
      },
      "adverts on|off: the house adverts from the next load on, or none");
}

Module AdsModule() { return {"ads", RegisterAdsClasses, {kAdvertPart}, AddAdsDriverCommands, InstallHouseAdverts}; }

}  // namespace fl
