#pragma once
// The partner programme page. A channel with enough streams and subscribers joins it; until then
// the marks say which requirement is met, and a press on the join button points a finger at the
// first one that is not. A partner sees the revenue gauge, full at the payout threshold, and pays
// the revenue out to the bank from there.
#include <array>

#include "platform/core/component.h"

namespace fl {

class Image;
class Label;

class DarEzidoPartner : public Component {
 public:
  static constexpr float kFingerX = 90;
  static constexpr float kFingerSeconds = 0.2f;
  static constexpr int kFingerLoops = 8;
  static constexpr double kHintSeconds = 3;

  SceneObject* ConnectToPartnerScreen = nullptr;
  SceneObject* ConnectedPartnerScreen = nullptr;
  SceneObject* NoStreamCountFinger = nullptr;
  SceneObject* NoSubsFinger = nullptr;
  bool DeniedDelayed = false;
  std::array<SceneObject*, 2> StreamCountMark{};
  std::array<SceneObject*, 2> SubsMark{};
  Label* CurrentRevenue = nullptr;
  Image* SliderFill = nullptr;
  SceneObject* WithdrawRevenueButton = nullptr;

  void OnEnable() override;
  void CheckPartnerStatus();
  void CheckStatForJoinPartner();
  void CheckRevenueStatus();
  void JoinPartner();
  void WithdrawRevenue();
  Routine DeniedPartner(SceneObject* hint);
  void OnCompleteFinger();
};

}  // namespace fl
