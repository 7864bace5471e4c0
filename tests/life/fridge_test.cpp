// The fridge, played as a player plays it: foods ordered on the phone's market land in the first
// free cell, the fridge screen comes up at the fridge and eats a food at a tap, the fridge grows
// in two paid steps, and what it holds and its size outlast a restart, even a damaged store.
#include <string>
#include <vector>

#include "content/alert_strings.h"
#include "content/fridge_strings.h"
#include "life/fridge/food.h"
#include "life/fridge/fridge_levels.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "support/selector_fixture.h"

namespace fl::test {
namespace {

// Plays the fridge from order to meal by pressing the game's own buttons, then reads cells, needs,
// balance and stored values back through commands. Food is bought on the phone and eaten on the
// fridge screen, and each keeps the other away, so the helpers close one before opening the other.
// Cells are addressed by an index from 0, and the same name serves as the object's name and as its
// key in the store. Restart tests write or buy first and then enter the game again, so what they
// check has been through the store.
std::string Cell(int index) { return "FoodCell" + std::to_string(index); }

// The void helpers assert their own steps, but a fatal failure only returns from the helper.
// Callers wrap them in ASSERT_NO_FATAL_FAILURE so that a test stops there instead of playing on in
// the wrong screen.
class FridgeTest : public SelectorTest {
 protected:
  // At the fridge in the flat, with the screen grown open.
  void OpenFridge() {
    ASSERT_EQ(Do("use Fridge"), "ok");
    Do("step 0.35");
    ASSERT_TRUE(Shown("FridgeScreen"));
  }
  void CloseFridge() {
    ASSERT_EQ(Do("click FridgeCloseButton"), "ok");
    Do("step 0.35");
    ASSERT_FALSE(Shown("FridgeScreen"));
  }
  // The market app on the phone, open and unlocked; the phone comes back on the app it was put
  // away on.
  void OpenMarket() {
    ASSERT_NO_FATAL_FAILURE(OpenPhone());
    ASSERT_NO_FATAL_FAILURE(Unlock());
    // The icon is pressed only when the phone did not come back on the market by itself.
    if (!Shown("MarketApp")) {
      ASSERT_NO_FATAL_FAILURE(OpenApp("MarketIcon"));
    }
  }
  void PutPhoneAway() {
    Press("esc");
    Do("step 0.6");
    ASSERT_FALSE(Shown("Phone"));
  }
  // Checks only that the button could be pressed. An order the game refuses passes here too, so
  // tests look at the cell, the alerts or the balance for the outcome.
  void Order(const std::string& food) { ASSERT_EQ(Do("click MarketItems/" + food + "/Buy"), "ok"); }
  // Orders each food in turn from the market, and puts the phone away again.
  void Buy(const std::vector<std::string>& foods) {
    ASSERT_NO_FATAL_FAILURE(OpenMarket());
    for (const std::string& food : foods) ASSERT_NO_FATAL_FAILURE(Order(food));
    ASSERT_NO_FATAL_FAILURE(PutPhoneAway());
  }
  // Foods stored as if a past game had left them, and the game entered again.
  void ComeBackWith(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) ASSERT_EQ(Do(line), "ok");
    ASSERT_NO_FATAL_FAILURE(ComeBack());
  }
  // Parsing takes the JSON quotes off, so the result compares with a bare food name; a free cell
  // gives an empty string.
  std::string Holds(int cell) { return Value::parse(Do("get " + Cell(cell) + ":Food.foodName")).get<std::string>(); }
  std::string Label() { return Value::parse(Do("text FoodCountText")).get<std::string>(); }
  int Capacity() { return Value::parse(Do("get FridgeLevels.MaxFoodCount")).get<int>(); }
  float Hunger() { return Value::parse(Do("get Needs.hunger")).get<float>(); }
  // Takes an index into the alert table and looks for its English text, so it suits only a game
  // played in English. It hides the base method, which is given the text itself.
  bool Alerted(int id) { return GameTest::Alerted(kAlertTexts[static_cast<size_t>(id)].en); }
  bool Logged(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }
};

// --- buying -------------------------------------------------------------------------------

struct FridgeOrder {
  const char* name;
  bool upgrade;  // the fridge's next size, else a burger at 3 dollars
  float balance;
  bool bought;
  float after;
};

// The two limits differ at the exact price: 3 dollars do not buy a 3 dollar burger, but 250 do buy
// the 250 dollar upgrade. One cent more or less turns each result round, and a refused order
// leaves the balance as it was.
const FridgeOrder kFridgeOrders[] = {
    {"BurgerWithExactlyItsPrice", false, 3, false, 3},
    {"BurgerWithACentMore", false, 3.01f, true, 0.01f},
    {"UpgradeWithExactlyItsPrice", true, 250, true, 0},
    {"UpgradeWithACentLess", true, 249.99f, false, 249.99f},
};

class FridgePurchases : public FridgeTest, public ::testing::WithParamInterface<FridgeOrder> {};

// Food needs more money than its price; the bigger fridge may take the last dollar.
TEST_P(FridgePurchases, FoodNeedsMoreThanItsPriceAnUpgradeNoLessThanItsCost) {
  const FridgeOrder& p = GetParam();
  SetBalance(p.balance);
  if (p.upgrade) {
    ASSERT_NO_FATAL_FAILURE(OpenFridge());
    ASSERT_EQ(Do("click FridgeUpgradeButton"), "ok");
    // The first upgrade doubles the six slots; a refused one leaves them.
    EXPECT_EQ(Capacity(), p.bought ? 12 : 6);
  } else {
    ASSERT_NO_FATAL_FAILURE(OpenMarket());
    ASSERT_NO_FATAL_FAILURE(Order("Burger"));
    EXPECT_EQ(Holds(0), p.bought ? "Burger" : "");
    EXPECT_EQ(Alerted(alert::kDone), p.bought);
  }
  // A tolerance, because 3.01f less 3 is not exactly 0.01f in float.
  EXPECT_NEAR(Balance(), p.after, 1e-4f);
  EXPECT_EQ(Alerted(alert::kNoMoney), !p.bought);
}

INSTANTIATE_TEST_SUITE_P(Fridge, FridgePurchases, ::testing::ValuesIn(kFridgeOrders),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(FridgeTest, AnOrderIsConfirmedBeforeItIsPaidAndLandsInTheFridge) {
  ASSERT_NO_FATAL_FAILURE(Buy({"Burger", "Milk"}));
  const std::vector<std::string> alerts = ShownAlerts();
  ASSERT_GE(alerts.size(), 2u);
  // The order matters: the confirmation comes first and the payment after it. A burger at 3 and
  // milk at 1 take the starting 10 down to 6.
  EXPECT_EQ(alerts[0], kAlertTexts[alert::kDone].en);
  EXPECT_EQ(alerts[1], "You paid: -3.00 $");
  EXPECT_FLOAT_EQ(Balance(), 6);
  EXPECT_EQ(Holds(0), "Burger");
  EXPECT_EQ(Holds(1), "Milk");
  EXPECT_EQ(Do("pref FoodCell1"), "\"Milk\"");
  ASSERT_NO_FATAL_FAILURE(OpenFridge());
  EXPECT_EQ(Label(), "2 / 6");
  EXPECT_TRUE(Shown(Cell(0) + "/Burger"));
  EXPECT_FALSE(Shown(Cell(0) + "/Milk"));
  EXPECT_TRUE(Shown(Cell(1) + "/Milk"));
  EXPECT_TRUE(Shown(Cell(5)));
  EXPECT_FALSE(Shown(Cell(6))) << "a small fridge shows six slots";
}

TEST_F(FridgeTest, TheSeventhFoodInASmallFridgeIsRefusedAndCostsNothing) {
  SetBalance(100);
  // Six different foods fill all slots of the first size, so the next order has no free one
  // although the money would do.
  ASSERT_NO_FATAL_FAILURE(Buy({"Burger", "Chips", "Juice", "Salad", "Sushi", "Noodles"}));
  ASSERT_NO_FATAL_FAILURE(OpenMarket());
  // Counted after the market is open, so the one alert added later can only come from the refused
  // order, and no payment alert came with it.
  const size_t before = ShownAlerts().size();
  ASSERT_NO_FATAL_FAILURE(Order("Milk"));
  const std::vector<std::string> alerts = ShownAlerts();
  ASSERT_EQ(alerts.size(), before + 1);
  EXPECT_EQ(alerts.back(), kAlertTexts[alert::kFridgeFull].en);
  EXPECT_FLOAT_EQ(Balance(), 100 - 3 - 1 - 1 - 2 - 4 - 4);
  // Cell 6 can be read although a small fridge does not show it, which proves the food was not put
  // out of sight.
  EXPECT_EQ(Holds(6), "");
}

TEST_F(FridgeTest, TheCellEatenEmptyIsTheFirstToBeFilledAgain) {
  SetBalance(100);
  ASSERT_NO_FATAL_FAILURE(Buy({"Burger", "Chips", "Juice", "Salad", "Sushi", "Noodles"}));
  // Hunger must be under 99, or the tap on the food would be refused.
  ASSERT_EQ(Do("set Needs.hunger 20"), "ok");
  ASSERT_NO_FATAL_FAILURE(OpenFridge());
  // Cell 2 holds the juice, the third food bought. The foods after it do not move up, so the milk
  // bought later goes into 2 and not behind the noodles.
  ASSERT_EQ(Do("click " + Cell(2)), "ok");
  EXPECT_EQ(Holds(2), "");
  EXPECT_FALSE(Shown(Cell(2) + "/Juice"));
  EXPECT_EQ(Label(), "5 / 6");
  ASSERT_NO_FATAL_FAILURE(CloseFridge());
  ASSERT_NO_FATAL_FAILURE(Buy({"Milk"}));
  EXPECT_EQ(Holds(2), "Milk");
  EXPECT_EQ(Holds(6), "");
}

// --- eating -------------------------------------------------------------------------------

struct FridgeMeal {
  const char* name;
  float hunger;
  bool eaten;
};

// Either side of the limit: 98.9 still eats, exactly 99 does not.
const FridgeMeal kFridgeMeals[] = {
    {"JustHungry", 98.9f, true},
    {"FullUp", 99, false},
};

class FridgeMeals : public FridgeTest, public ::testing::WithParamInterface<FridgeMeal> {};

TEST_P(FridgeMeals, AFoodIsEatenBelowNinetyNineHunger) {
  ASSERT_NO_FATAL_FAILURE(Buy({"Burger"}));
  ASSERT_NO_FATAL_FAILURE(OpenFridge());
  ASSERT_EQ(Do("set Needs.toilet 80"), "ok");
  ASSERT_EQ(Do("set Needs.hunger " + std::to_string(GetParam().hunger)), "ok");
  ASSERT_EQ(Do("click " + Cell(0)), "ok");
  if (GetParam().eaten) {
    // The whole 60 is added even when nearly full: 98.9 reads back as 158.9, not cut to 100. The
    // same burger takes 12 off the toilet need, hence the 80 set beforehand.
    EXPECT_NEAR(Hunger(), GetParam().hunger + 60, 1e-3f);
    EXPECT_NEAR(Value::parse(Do("get Needs.toilet")).get<float>(), 80 - 12, 1e-3f);
    EXPECT_EQ(Do("pref FoodCell0"), "\"\"");
    EXPECT_EQ(Label(), "0 / 6");
    EXPECT_EQ(Playing("Eating"), 1u);
  } else {
    EXPECT_FLOAT_EQ(Hunger(), GetParam().hunger);
    EXPECT_TRUE(Alerted(alert::kNotHungry));
    EXPECT_TRUE(Shown(Cell(0) + "/Burger"));
    EXPECT_EQ(Label(), "1 / 6");
  }
  EXPECT_EQ(Holds(0), GetParam().eaten ? "" : "Burger");
}

INSTANTIATE_TEST_SUITE_P(Fridge, FridgeMeals, ::testing::ValuesIn(kFridgeMeals),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(FridgeTest, DrinksSoundLikeDrinkingAndFoodsLikeEating) {
  ASSERT_NO_FATAL_FAILURE(Buy({"Milk", "Chips"}));
  // Low enough for both: the milk adds 20 and the chips 25, so hunger is 30 at the second tap and
  // 55 at the end.
  ASSERT_EQ(Do("set Needs.hunger 10"), "ok");
  ASSERT_NO_FATAL_FAILURE(OpenFridge());
  ASSERT_EQ(Do("click " + Cell(0)), "ok");
  EXPECT_EQ(Playing("Drinking"), 1u);
  EXPECT_EQ(Playing("Eating"), 0u);
  ASSERT_EQ(Do("click " + Cell(1)), "ok");
  EXPECT_EQ(Playing("Eating"), 1u);
  EXPECT_NEAR(Hunger(), 10 + 20 + 25, 1e-3f);
}

TEST_F(FridgeTest, TappingAFreeCellDoesNothing) {
  ASSERT_NO_FATAL_FAILURE(OpenFridge());
  // Hungry enough to eat, so nothing but the empty cell can be the reason that hunger stays at 40.
  ASSERT_EQ(Do("set Needs.hunger 40"), "ok");
  ASSERT_EQ(Do("click " + Cell(3)), "ok");
  EXPECT_FLOAT_EQ(Hunger(), 40);
  // No entry at all: the tap did not write the free cell to the store.
  EXPECT_EQ(Do("pref FoodCell3"), "null");
}

// --- sizes --------------------------------------------------------------------------------

TEST_F(FridgeTest, EachUpgradeGrowsTheFridgeInTheFlatAndOnItsScreen) {
  // Exactly what the test spends: 3 for the burger, 250 and 500 for the two upgrades. The final
  // balance of 0 therefore checks both prices.
  SetBalance(753);
  ASSERT_NO_FATAL_FAILURE(Buy({"Burger"}));
  ASSERT_NO_FATAL_FAILURE(OpenFridge());
  EXPECT_TRUE(Shown("f250"));
  EXPECT_FALSE(Shown("f500"));
  EXPECT_EQ(Do("text f250"), "\"250.00 $\"");
  // What one upgrade should leave behind; f500 tells whether the price of the second upgrade is on
  // show, which it is only between the two.
  struct Step {
    int capacity;
    const char* label;
    const char* model;
    bool f500;
  };
  const Step steps[] = {{12, "1 / 12", "FridgeMedium", true}, {24, "1 / 24", "FridgeLarge", false}};
  for (int level = 1; level <= 2; ++level) {
    SCOPED_TRACE(level);
    const Step& s = steps[level - 1];
    ASSERT_EQ(Do("click FridgeUpgradeButton"), "ok");
    EXPECT_EQ(Capacity(), s.capacity);
    EXPECT_EQ(Label(), s.label);
    EXPECT_EQ(Do("pref FridgeLevel"), std::to_string(level));
    EXPECT_FALSE(Shown("f250"));
    EXPECT_EQ(Shown("f500"), s.f500);
    // The marks add up: level 1 lights marks 0 and 1, level 2 all three.
    for (int mark = 0; mark <= 2; ++mark) EXPECT_EQ(Shown("LevelMark" + std::to_string(mark)), mark <= level);
    EXPECT_TRUE(Shown(Cell(s.capacity - 1)));
    // The largest size has no slot beyond its last, as 24 cells are numbered 0 to 23.
    if (s.capacity < 24) {
      EXPECT_FALSE(Shown(Cell(s.capacity)));
    }
    EXPECT_TRUE(Shown(s.model));
    for (const char* other : {"FridgeSmall", "FridgeMedium", "FridgeLarge"}) {
      if (std::string(other) != s.model) {
        EXPECT_FALSE(Shown(other)) << other;
      }
    }
  }
  EXPECT_FLOAT_EQ(Balance(), 0);
  // The tallest model is the one the player now walks up to.
  ASSERT_NO_FATAL_FAILURE(CloseFridge());
  ASSERT_NO_FATAL_FAILURE(OpenFridge());
}

TEST_F(FridgeTest, TheLargestFridgeIsNotUpgradedAgain) {
  ASSERT_NO_FATAL_FAILURE(ComeBackWith({"setpref FridgeLevel int 2"}));
  // More than either upgrade costs, so the refusal comes from the size and not from a lack of
  // money.
  SetBalance(1000);
  ASSERT_NO_FATAL_FAILURE(OpenFridge());
  EXPECT_FALSE(Shown("f250"));
  EXPECT_FALSE(Shown("f500"));
  ASSERT_EQ(Do("click FridgeUpgradeButton"), "ok");
  EXPECT_TRUE(Alerted(alert::kFridgeAtTopLevel));
  EXPECT_FLOAT_EQ(Balance(), 1000);
  EXPECT_EQ(Capacity(), 24);
}

// --- what a restart keeps -----------------------------------------------------------------

TEST_F(FridgeTest, ARestartKeepsEachFoodInItsCell) {
  SetBalance(50);
  ASSERT_NO_FATAL_FAILURE(Buy({"Sushi", "Juice", "Nuggets"}));
  ASSERT_NO_FATAL_FAILURE(ComeBack());
  EXPECT_EQ(Holds(0), "Sushi");
  EXPECT_EQ(Holds(1), "Juice");
  EXPECT_EQ(Holds(2), "Nuggets");
  ASSERT_NO_FATAL_FAILURE(OpenFridge());
  EXPECT_EQ(Label(), "3 / 6");
  EXPECT_TRUE(Shown(Cell(2) + "/Nuggets"));
}

// A damaged store and what the game should make of it. An empty list of cells means that none is
// checked one by one; the label still gives the total.
struct StoreFault {
  const char* name;
  std::vector<std::string> stored;
  int level;
  std::vector<std::string> cells;  // what cells 0, 1, 2, ... hold after
  const char* label;
  const char* logged;
};

// A level outside 0 to 2 goes to the nearer end: -1 reads as 0 and 9 as 2. A cell with an unknown
// food or a number reads as free and leaves its neighbours alone, so the burger beside the pizza
// still counts as 1 / 6.
const StoreFault kStoreFaults[] = {
    {"LevelBelowTheFirst", {"setpref FridgeLevel int -1"}, 0, {}, "0 / 6", "\"FridgeLevel\" holds -1"},
    {"LevelAboveTheLast", {"setpref FridgeLevel int 9"}, 2, {}, "0 / 24", "\"FridgeLevel\" holds 9"},
    {"NoSuchFood",
     {"setpref FoodCell0 string Burger", "setpref FoodCell1 string Pizza"},
     0,
     {"Burger", ""},
     "1 / 6",
     "\"FoodCell1\" holds \"Pizza\""},
    {"ANumberInACell", {"setpref FoodCell0 int 7"}, 0, {""}, "0 / 6", "\"FoodCell0\" holds a number"},
    // A fridge stored smaller than what it held still hands out every food it holds.
    {"FoodPastTheSlotsOfTheSize",
     {"setpref FridgeLevel int -4", "setpref FoodCell8 string Milk"},
     0,
     {"", "", "", "", "", "", "", "", "Milk"},
     "1 / 6",
     "\"FridgeLevel\" holds -4"},
};

class FridgeDamage : public FridgeTest, public ::testing::WithParamInterface<StoreFault> {};

TEST_P(FridgeDamage, AStoredValueTheGameNeverWritesIsReadSafelyAndLogged) {
  const StoreFault& d = GetParam();
  ASSERT_NO_FATAL_FAILURE(ComeBackWith(d.stored));
  EXPECT_TRUE(Logged(TakeLogLines(), d.logged)) << d.logged;
  EXPECT_EQ(Value::parse(Do("get FridgeLevels.FridgeLevel")).get<int>(), d.level);
  for (size_t i = 0; i < d.cells.size(); ++i) EXPECT_EQ(Holds(static_cast<int>(i)), d.cells[i]) << i;
  ASSERT_NO_FATAL_FAILURE(OpenFridge());
  EXPECT_EQ(Label(), d.label);
  // A held food must be on show even past the size's slots: the milk in cell 8 appears in a fridge
  // of six.
  for (size_t i = 0; i < d.cells.size(); ++i) {
    if (!d.cells[i].empty()) {
      EXPECT_TRUE(Shown(Cell(static_cast<int>(i)) + "/" + d.cells[i])) << i;
    }
  }
  // The fridge still takes food and gives it back.
  ASSERT_NO_FATAL_FAILURE(CloseFridge());
  ASSERT_NO_FATAL_FAILURE(Buy({"Chips"}));
  ASSERT_EQ(Do("set Needs.hunger 10"), "ok");
  ASSERT_NO_FATAL_FAILURE(OpenFridge());
  // The chips land in the first free cell, which depends on the row: cell 1 behind the stored
  // burger, cell 0 in the others. So the cell is searched for and not assumed.
  int chips = 0;
  while (Holds(chips) != "Chips") ++chips;
  ASSERT_EQ(Do("click " + Cell(chips)), "ok");
  EXPECT_NEAR(Hunger(), 35, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Fridge, FridgeDamage, ::testing::ValuesIn(kStoreFaults),
                         [](const auto& c) { return std::string(c.param.name); });

// --- the screen ---------------------------------------------------------------------------

TEST_F(FridgeTest, TheScreenOpensWithTheDoorAndEscapeClosesIt) {
  // Not through OpenFridge, which steps past the whole opening and would miss the screen half
  // grown.
  ASSERT_EQ(Do("use Fridge"), "ok");
  EXPECT_EQ(Playing("FridgeOpen"), 1u);
  Do("step 0.15");
  const float half = Value::parse(Do("get FridgeScreen:Transform.localScale"))[0].get<float>();
  // Wide bounds: they ask only that the screen is on its way, not for an exact point of the curve.
  // After 0.35 seconds in all it must stand at full scale.
  EXPECT_GT(half, 0.1f);
  EXPECT_LT(half, 1.2f);
  Do("step 0.2");
  EXPECT_TRUE(JsonNear(Do("get FridgeScreen:Transform.localScale"), "[1, 1, 1]"));
  EXPECT_FALSE(Shown("JoySticks")) << "the player stays at the fridge";
  Press("esc");
  EXPECT_EQ(Playing("FridgeClose"), 1u);
  Do("step 0.35");
  EXPECT_FALSE(Shown("FridgeScreen"));
  EXPECT_TRUE(Shown("JoySticks"));
  EXPECT_EQ(Value::parse(Do("get InputManager.GameIsPaused")).get<bool>(), false) << "escape closed, not paused";
}

TEST_F(FridgeTest, ThePhoneStaysAwayWhileTheFridgeIsOpen) {
  ASSERT_NO_FATAL_FAILURE(OpenFridge());
  // The press itself succeeds; the refusal shows in the alert and in the phone still being away
  // after the time it would need to come up.
  ASSERT_EQ(Do("click PhoneButton"), "ok");
  Do("step 0.6");
  EXPECT_FALSE(Shown("Phone"));
  EXPECT_TRUE(Alerted(alert::kNotNow));
  ASSERT_NO_FATAL_FAILURE(CloseFridge());
  ASSERT_NO_FATAL_FAILURE(OpenPhone());
}

// Every food of the market, in each language: its picture, its name and its price.
TEST_F(FridgeTest, TheMarketNamesAndPricesEveryFoodInBothLanguages) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    // Enters the game anew for each language, so the market is read as a player of that language
    // finds it.
    ASSERT_NO_FATAL_FAILURE(EnterGame(language));
    Do("step 2");
    ASSERT_NO_FATAL_FAILURE(OpenMarket());
    for (const FoodRow& food : kFoodTable) {
      const std::string item = "MarketItems/" + std::string(food.name);
      SCOPED_TRACE(item);
      EXPECT_TRUE(Food::KindOf(food.name).has_value());
      EXPECT_EQ(Value::parse(Do("text " + item + "/Name")).get<std::string>(),
                language == 0 ? food.text.en : food.text.ru);
      const std::string price = Value::parse(Do("text " + item + "/Buy")).get<std::string>();
      // rfind from position 0 finds the text only at the very start, so this checks the word
      // before the price and leaves the amount itself open.
      EXPECT_EQ(price.rfind(language == 0 ? "Buy · " : "Купить · ", 0), 0u) << price;
      // The picture is named after the food's table name and is the same in both languages.
      EXPECT_EQ(Do("get " + item + "/Picture:Image.sprite"), "\"Food" + std::string(food.name) + "\"");
    }
  }
}

}  // namespace
}  // namespace fl::test
