#pragma once
// The channel's statistics page: views, subscribers, streams and the revenue not yet paid out.
#include "platform/core/component.h"

namespace fl {

class Label;

class DarEzidoStatistic : public Component {
 public:
  Label* viewsText = nullptr;
  Label* subsText = nullptr;
  Label* streamCountText = nullptr;
  Label* revenueText = nullptr;

  void OnEnable() override { UpdateStatValue(); }
  void UpdateStatValue();
};

}  // namespace fl
