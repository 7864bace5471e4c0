#pragma once
// One food of the phone's market app: its buy button orders it, at the price the button passes,
// straight into the fridge. The food it sells is the name of its own object.
#include "platform/core/component.h"

namespace fl {

class MarketDelivery : public Component {
 public:
  void BuyFood(float _cost);
};

}  // namespace fl
