// Every component class of the life simulation module, in one list for the reflection registry.
#include "life/life_module.h"
#include "content/alert_strings.h"
#include "kit/messages.h"
#include "kit/services/modal_screens.h"
#include "life/chores/clock_alarm.h"
#include "life/chores/dirtiness.h"
#include "life/chores/sleeping.h"
#include "life/chores/sleepy.h"
#include "life/chores/sponge_rub.h"
#include "life/chores/toilet.h"
#include "life/chores/wall_paint.h"
#include "life/chores/washing.h"
#include "life/fridge/food.h"
#include "life/fridge/fridge_levels.h"
#include "life/fridge/fridge_system.h"
#include "life/fridge/market_delivery.h"
#include "life/needs.h"
#include "life/scale_open_close.h"
#include "platform/core/reflection.h"

namespace fl {

// The names run in alphabetical order, which makes a class left out easy to spot.
void RegisterLifeClasses() {
  FL_CLASS(ClockAlarm);
  FL_CLASS(Dirtiness);
  FL_CLASS(Food);
  FL_CLASS(FridgeLevels);
  FL_CLASS(FridgeSystem);
  FL_CLASS(MarketDelivery);
  FL_CLASS(Needs);
  FL_CLASS(ScaleOpenClose);
  FL_CLASS(Sleeping);
  FL_CLASS(Sleepy);
  FL_CLASS(SpongeRub);
  FL_CLASS(Toilet);
  FL_CLASS(WallPaint);
  FL_CLASS(Washing);
}

namespace {

// The task screens: escape cancels a task (and says so) or closes the fridge, and the phone stays
// away while one is up.
void RegisterLifeScreens() {
  // Designated initializers must follow the order in which the struct declares its members. The
  // precedences 10, 20, 30 and 40 are distinct and leave gaps, so another screen can go between
  // two of them without renumbering.
  RegisterModalScreen({.name = "SleepScreen",
                       .key = key::kSleepScreen,
                       .escape = msg::kCancel,
                       .precedence = 10,
                       .mode = InputMode::TaskScreen,
                       .blocksPhone = true,
                       .escapeAlert = alert::kTaskCancelled});
  RegisterModalScreen({.name = "WashingScreen",
                       .key = key::kWashingScreen,
                       .escape = msg::kCancel,
                       .precedence = 20,
                       .mode = InputMode::TaskScreen,
                       .blocksPhone = true,
                       .escapeAlert = alert::kTaskCancelled});
  RegisterModalScreen({.name = "ToiletScreen",
                       .key = key::kToiletScreen,
                       .escape = msg::kCancel,
                       .precedence = 30,
                       .mode = InputMode::TaskScreen,
                       .blocksPhone = true,
                       .escapeAlert = alert::kTaskCancelled});
  // The key is the one under which BuildFridgePart puts its screen, which ties this entry to that
  // object. Unlike the three tasks, it is sent the close message rather than the cancel message,
  // and escapeAlert is left at its default, since closing the fridge abandons no task.
  RegisterModalScreen({.name = "FridgeScreen",
                       .key = key::kFridgeScreen,
                       .escape = msg::kOnClose,
                       .precedence = 40,
                       .mode = InputMode::TaskScreen,
                       .blocksPhone = true});
}

}  // namespace

Module LifeModule() {
  // Nothing is registered at this point: both functions are handed over as pointers for the
  // assembly to call. The values are matched by position, so the null pointer has to stay between
  // the parts and the screen registration. A scene part declared in the header takes effect
  // through this module only if it is also listed here.
  return {"life",
          RegisterLifeClasses,
          {kNeedsPart, kDirtPart, kPaintPart, kFridgePart, kToiletPart, kWashingPart, kSleepPart},
          nullptr,
          RegisterLifeScreens};
}

}  // namespace fl
