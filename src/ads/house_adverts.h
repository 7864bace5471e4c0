#pragma once
// The advert provider the game ships with: it serves the game's own house adverts from memory,
// full screen, with a close control that appears after a few seconds. It opens no connection and
// collects nothing. It knows one application and one interstitial unit; anything else fails to
// load, as a provider's would.
#include <memory>
#include <string>

#include "platform/app/advertising.h"
#include "platform/core/component.h"

namespace fl {

class Label;

namespace ads {

inline constexpr char kHouseAppId[] = "flatlife-house";
inline constexpr char kHouseInterstitial[] = "flatlife-house-interstitial";

std::shared_ptr<Provider> MakeHouseProvider();

}  // namespace ads

// The advert on screen: it counts down to its close control on real time and holds the game's
// input while it is up.
class HouseAdvertScreen : public Component {
 public:
  static constexpr float kCloseAfter = 3;  // real seconds

  SceneObject* CloseButton = nullptr;
  Label* CountdownText = nullptr;
  float shownFor = 0;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void Close();

  std::function<void()> onClosed;
};

}  // namespace fl
