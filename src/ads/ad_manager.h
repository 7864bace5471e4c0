#pragma once
// The advert service of the whole run: it lives from its first frame to the end of the
// application, across scenes, keeps one interstitial advert loaded and shows it when asked.
#include <memory>
#include <string>

#include "platform/app/advertising.h"
#include "platform/core/component.h"
#include "platform/core/world.h"

namespace fl {

class AdManager : public Component, public Manager<AdManager> {
 public:
  std::string AppID;
  std::string interstitialID;
  std::unique_ptr<ads::Interstitial> interstitialAd;

  void Awake() override;
  void Start() override;

  // Shows the loaded advert, if there is one and no advert is up, and loads the next; otherwise
  // nothing.
  void ShowAdvert();
  void RequestInterstitial();

  // The provider's events. The game needs nothing from them.
  void HandleOnAdLoaded() {}
  void HandleOnAdFailedToLoad(const std::string& /*why*/) {}
  void HandleOnAdOpened() {}
  void HandleOnAdClosed() {}
  void HandleOnAdLeavingApplication() {}
  void HandleRewardedAdClosed() {}

  bool AdvertLoaded() const { return interstitialAd && interstitialAd->IsLoaded(); }

 private:
  bool duplicate_ = false;
};

}  // namespace fl
