#pragma once
// The player's channel on the streaming platform: views, subscribers, the revenue not yet paid
// out, the streams played, partner status and team membership. Each change is stored at once.
#include "platform/core/world.h"

namespace fl {

class DarEzidoStreamingProcess;

class DarEzido : public Component, public Manager<DarEzido> {
 public:
  // What a channel needs to join the partner programme, and the revenue it pays out from.
  static constexpr int kPartnerStreams = 3;
  static constexpr int kPartnerSubs = 500;
  static constexpr float kPayoutFrom = 100;

  int Views = 0;
  int Subs = 0;
  float Revenue = 0;
  int StreamCount = 0;
  bool isPartner = false;
  SceneObject* PartnerMark = nullptr;
  bool inTeam = false;
  SceneObject* TeamMark = nullptr;
  SceneObject* TeamsCategoryButton = nullptr;
  DarEzidoStreamingProcess* Process = nullptr;

  void Start() override;

  void SetStatictic(int _view, int _sub);
  void AddRevenue(float _value);
  void WithdrawRevenue();
  void SetPartner();
  void StartStream(int _viewState, int _subState, int _repState, int _revenueState, int _viewTier, int _subsTier,
                   int _repTier, int _revenueTier);
};

}  // namespace fl
