/*
 * Passes a buy button's price and its card's name on to the fridge; without a fridge the order is
 * dropped.
 */
#include "life/fridge/market_delivery.h"

#include "life/fridge/fridge_system.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"

namespace fl {

void MarketDelivery::BuyFood(float _cost) {
  if (FridgeSystem* fridge = FridgeSystem::Instance()) fridge->AddFoodToFridge(_cost, object().name());
}

}  // namespace fl

using fl::MarketDelivery;

FL_REGISTER(MarketDelivery) { FL_OP(BuyFood); }
