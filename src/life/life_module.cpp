// Every component class of the life simulation module, in one list for the reflection registry.
#include "life/life_module.h"
#include "life/dirtiness.h"
#include "life/food.h"
#include "life/fridge_levels.h"
#include "life/fridge_system.h"
#include "life/market_delivery.h"
#include "life/needs.h"
#include "life/scale_open_close.h"
#include "life/wall_paint.h"
#include "platform/core/reflection.h"

namespace fl {

void RegisterLifeClasses() {
  FL_CLASS(Dirtiness);
  FL_CLASS(Food);
  FL_CLASS(FridgeLevels);
  FL_CLASS(FridgeSystem);
  FL_CLASS(MarketDelivery);
  FL_CLASS(Needs);
  FL_CLASS(ScaleOpenClose);
  FL_CLASS(WallPaint);
}

}  // namespace fl
