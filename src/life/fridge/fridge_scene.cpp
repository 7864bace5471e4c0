// The fridge in the game scene: the fridge screen that using the fridge brings up (its cells with
// their food, the count, the size marks, the upgrade with its price, the close button), the
// fridge's contents and size on the fridge in the flat, and the foods of the phone's market app.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "content/assets/names.h"
#include "content/fridge_strings.h"
#include "kit/action_process.h"
#include "kit/builder.h"
#include "kit/looks/phone_look.h"
#include "kit/on_screen_controls_hider.h"
#include "kit/pref_keys.h"
#include "kit/scene_parts.h"
#include "life/fridge/food.h"
#include "life/fridge/fridge_levels.h"
#include "life/fridge/fridge_system.h"
#include "life/fridge/market_delivery.h"
#include "life/life_module.h"
#include "life/scale_open_close.h"
#include "life/task_screen_ui.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/value.h"
#include "platform/ui/label.h"
#include "ui/number_format.h"

namespace fl {
namespace {

constexpr int kColumns = 6;
// One cell is built for each place in the largest fridge, 24 in all; smaller sizes just show fewer
// of them.
constexpr int kCells = FridgeLevels::kCapacity[FridgeLevels::kTopLevel];
constexpr float kCell = 118;
// The step is the cell's 118 plus a gap of 14, used both across and down.
constexpr float kCellStep = 132;
constexpr float kFridgePanelWidth = 960;
constexpr float kFridgePanelHeight = 940;
constexpr float kGridTop = -190;
constexpr float kMarkWidth = 54;

constexpr Color kFridgeShade{0.02f, 0.03f, 0.06f, 0.45f};
constexpr Color kInside = Color::FromBytes(226, 238, 246);
constexpr Color kCellColor = Color::FromBytes(250, 252, 255);
constexpr Color kInsideText = Color::FromBytes(36, 52, 70);
constexpr Color kInsideTextDim = Color::FromBytes(96, 116, 138);
constexpr Color kMarkOn = Color::FromBytes(64, 170, 230);
constexpr Color kMarkOff = Color::FromBytes(196, 212, 226);
constexpr Color kUpgrade = Color::FromBytes(45, 140, 100);
constexpr Color kWhiteText{1, 1, 1, 1};

// The name is also the key under which the cell's food is stored, so changing the prefix or the
// numbering would leave saved food behind.
std::string CellName(int index) { return keys::IndexedKey(keys::FoodCellPrefix, index); }

// A slot of the grid; its food's pictures lie hidden in it until it holds one.
Food& BuildCell(Ui grid, int index) {
  // Columns are centred on the grid: column 0 lies at 132 * (0 - 2.5) = -330 and column 5 at +330.
  // Cell 7 falls in column 1 of row 1, at (-198, -132).
  const float x = kCellStep * (static_cast<float>(index % kColumns) - (kColumns - 1) / 2.0f);
  const float y = -kCellStep * static_cast<float>(index / kColumns);
  Ui cell = grid.Child(CellName(index)).Anchor(0.5f, 1).Pivot(0.5f, 1).At(x, y).Size(kCell, kCell);
  cell.Button(kCellColor);
  Food& food = cell.Add<Food>([](Food& f) {
    f.eatClip = AudioClip::FindByName("Eating");
    f.drinkingClip = AudioClip::FindByName("Drinking");
  });
  for (const FoodRow& entry : kFoodTable) {
    // SelectFood finds a picture by comparing its object's name with the food's, so the child must
    // bear the table's name exactly.
    Ui picture = cell.Child(std::string(entry.name)).Stretch(10).Icon(entry.sprite);
    picture.Active(false);
    food.image.push_back(&picture.object());
  }
  // The tap is bound by text, so it must match the name of the operation registered for Food.
  cell.Calls(cell.object(), "RemoveFood");
  // A cell stays hidden until LevelCheck counts it among the size's slots or CheckCurrentFoodCount
  // finds food in it.
  cell.Active(false);
  return food;
}

void BuildGrid(Ui panel, FridgeSystem& fridge, FridgeLevels& levels) {
  // The 4 is the number of rows, 24 cells over 6 columns, and does not follow kCells or kColumns
  // when they change.
  Ui grid = panel.Child("FoodCells").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).At(0, kGridTop).Size(0, 4 * kCellStep);
  // Both lists are filled in the same order, so slot i and cell i are the same object. While fewer
  // cells are filled than the size allows, the first free one therefore lies among the slots
  // shown.
  for (int i = 0; i < kCells; ++i) {
    Food& food = BuildCell(grid, i);
    fridge.FoodCells.push_back(&food);
    levels.level_blocks.push_back(&food.object());
  }
}

void BuildHeader(Ui panel, FridgeSystem& fridge, FridgeLevels& levels) {
  panel.Child("Title").Anchor(0, 1).At(40, -34).Size(520, 70).Text(text::FridgeTitle,
                                                                   style::kTitleSmallPlus.Left().In(kInsideText));
  Ui count = panel.Child("FoodCountText").Anchor(1, 1).At(-40, -34).Size(260, 70);
  // This text only stands until CheckCurrentFoodCount writes the real count through the label kept
  // below.
  count.Words("0 / " + std::to_string(FridgeLevels::kCapacity[0]), style::kTitleSmall.Right().In(kInsideText));
  fridge.FoodCountText = &count.label();
  panel.Child("LevelCaption")
      .Anchor(0, 1)
      .At(40, -112)
      .Size(200, 44)
      .Text(text::FridgeLevelCaption, style::kBodyLarge.Left().In(kInsideTextDim));
  for (int i = 0; i <= FridgeLevels::kTopLevel; ++i) {
    // Marks are 54 wide with gaps of 12, which puts them at 250, 316 and 382.
    const float x = 250 + (kMarkWidth + 12) * static_cast<float>(i);
    Ui track = panel.Child("LevelTrack" + std::to_string(i)).Anchor(0, 1).At(x, -126).Size(kMarkWidth, 16);
    track.Box(kMarkOff).Passive();
    // The lit mark lies inside its grey track, so hiding the mark leaves the track visible as a
    // level not yet reached.
    Ui mark = track.Child("LevelMark" + std::to_string(i)).Stretch().Box(kMarkOn).Passive();
    mark.Active(i == 0);
    // LevelCheck lights marks by index, so they must be added from the lowest level up.
    levels.level_lines.push_back(&mark.object());
  }
  panel.Child("Hint").Anchor(1, 1).At(-40, -112).Size(420, 44).Text(text::FridgeHint,
                                                                    style::kBody.Right().In(kInsideTextDim));
}

// Both tags take the same place on the button, so at most one may be visible: each starts hidden
// and LevelCheck shows the one for the current level, or neither at the top.
SceneObject& PriceTag(Ui button, const char* name, float price) {
  Ui tag = button.Child(name).Anchor(1, 0.5f).At(-24, 0).Size(150, 60);
  tag.Text(FilledBothWays(text::FridgeUpgradePrice, {MoneyBothWays(price)}),
           style::kButtonLarge.Right().In(kWhiteText));
  tag.Active(false);
  return tag.object();
}

void BuildButtons(Ui panel, SceneObject& screen, FridgeLevels& levels) {
  Ui upgrade = panel.Child("FridgeUpgradeButton").Anchor(0, 0).At(40, 40).Size(560, 96).Button(kUpgrade);
  upgrade.Child("Label").Anchor(0, 0.5f).At(28, 0).Size(360, 70).Text(text::FridgeUpgrade,
                                                                      style::kButtonLarge.Left().In(kWhiteText));
  upgrade.Calls(levels, &FridgeLevels::UpgradeLevel);
  // The tags read the same array that UpgradeLevel charges from, so the price shown and the price
  // paid stay equal.
  levels.f250 = &PriceTag(upgrade, "f250", FridgeLevels::kUpgradeCost[0]);
  levels.f500 = &PriceTag(upgrade, "f500", FridgeLevels::kUpgradeCost[1]);
  Ui close = panel.Child("FridgeCloseButton").Anchor(1, 0).At(-40, 40).Size(280, 96).Button(palette::kButton);
  close.Caption(text::FridgeClose, style::kButtonLarge.In(kWhiteText));
  // The target is named by text, which needs no component at hand: BuildScreen adds the screen's
  // components only after the buttons are built.
  close.Calls(screen, "OnClose");
}

// Fills in the pointers that the fridge's two components need, namely cells, count label, slots,
// marks and price tags. Both components must therefore exist before the screen is built.
SceneObject& BuildScreen(World& world, FridgeSystem& fridge, FridgeLevels& levels) {
  Ui canvas = Ui::Canvas(world, "FridgeCanvas", kTaskScreenLayer);
  // The heads-up display stays within reach under the shade: its pause and phone buttons answer
  // as escape and the phone toggle do while the fridge is open.
  Ui screen = canvas.Child(std::string(key::kFridgeScreen.name)).Stretch().Box(kFridgeShade).Passive();
  Ui panel = screen.Child("FridgePanel").Anchor(0.5f, 0.5f).Size(kFridgePanelWidth, kFridgePanelHeight).Box(kInside);
  BuildHeader(panel, fridge, levels);
  BuildGrid(panel, fridge, levels);
  BuildButtons(panel, screen.object(), levels);
  screen.Add<OnScreenControlsHider>();
  screen.Add<ScaleOpenClose>([&](ScaleOpenClose& s) {
    s.fridgeSystem = &fridge;
    s.OpenClip = AudioClip::FindByName("FridgeOpen");
    s.CloseClip = AudioClip::FindByName("FridgeClose");
  });
  screen.Active(false);
  return screen.object();
}

// Two columns of foods, each with its picture, its name and a buy button with its price.
void BuildMarket(Ui content) {
  content.Child("MarketHint")
      .Anchors({0, 1}, {1, 1})
      .Pivot(0.5f, 1)
      .At(0, -8)
      .Size(-24, 44)
      .Text(text::MarketHint, style::kCaption.In(phone::kAppTextDim));
  // The list begins 60 below the top and is 60 shorter than its parent, which leaves the strip
  // above it to the hint.
  Ui items = content.Child("MarketItems").Anchors({0, 0}, {1, 1}).Pivot(0.5f, 1).At(0, -60).Size(0, -60);
  constexpr float kWidth = 212;
  // The height is used up exactly: the name takes 54 with 2 above it, the buy button 72 with 6
  // below it, together 134.
  constexpr float kHeight = 134;
  constexpr float kStep = 142;  // five rows in the app's height, buy buttons a thumb can hit
  const std::span<const Food::Kind> foods = Food::Kinds();
  for (size_t i = 0; i < foods.size(); ++i) {
    const Food::Kind& item = foods[i];
    // Even entries go left and odd ones right, at -112 and +112, which leaves 12 between cards 212
    // wide. Entry 5 lands on the right at y = -284, two full steps down.
    const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (kWidth / 2 + 6);
    const float y = -kStep * static_cast<float>(i / 2);
    // The card's name is what MarketDelivery orders, so it has to be the food's name from the
    // table; AddFoodToFridge turns down any other.
    Ui card = items.Child(std::string(item.name)).Anchor(0.5f, 1).Pivot(0.5f, 1).At(x, y).Size(kWidth, kHeight);
    card.Box(phone::kCard);
    card.Add<MarketDelivery>();
    card.Child("Picture").Anchor(0, 1).At(6, -4).Size(50, 50).Icon(item.sprite);
    card.Child("Name").Anchor(0, 1).At(60, -2).Size(148, 54).Text(item.text,
                                                                  style::kCaption.Bold().Left().In(phone::kAppText));
    Ui buy = card.Child("Buy").Anchor(0.5f, 0).At(0, 6).Size(kWidth - 12, 72).Button(kUpgrade);
    buy.Child("Label").Stretch(4).Text(FilledBothWays(text::MarketPrice, {MoneyBothWays(item.price)}),
                                       style::kLabel.Bold().In(kWhiteText));
    // The amount charged is the one bound here, from the same row as the label above;
    // AddFoodToFridge checks that it is finite and not negative but does not look it up again.
    buy.Calls(card.object(), "BuyFood", Value(item.price));
  }
}

// The contents and the size belong to the fridge in the flat, which is always there; its screen
// comes and goes.
void BuildFridgePart(SceneParts& parts) {
  SceneObject* fridge = parts.Get(key::kFridge);
  if (!fridge) return;
  FridgeLevels& levels = fridge->AddComponent<FridgeLevels>();
  // Children with an ActionProcess count as models, in child order. LevelCheck shows model i at
  // level i, so they must stand in the scene from the smallest to the largest.
  for (const auto& model : fridge->children()) {
    if (model->GetComponent<ActionProcess>()) levels.fridgeObjects.push_back(model.get());
  }
  // The levels come first because the system keeps a pointer to them; without it, Capacity falls
  // back to the 6 of the first size.
  FridgeSystem& system = fridge->AddComponent<FridgeSystem>([&](FridgeSystem& s) { s.fridgeLevel = &levels; });
  SceneObject& screen = BuildScreen(parts.world(), system, levels);
  parts.Put(key::kFridgeScreen, screen);
  // The market is optional: without its app the fridge and its screen are still complete.
  if (SceneObject* market = parts.Get(key::kMarketApp)) BuildMarket(Ui(*market));
}

// Every size of the fridge brings up the same screen, and escape closes it.
void WireFridgePart(SceneParts& parts) {
  // This relies on BuildFridgePart having put the screen under its key. Where no fridge was found
  // there is no screen either, and nothing is wired.
  SceneObject* screen = parts.Get(key::kFridgeScreen);
  SceneObject* fridge = parts.Get(key::kFridge);
  if (!screen || !fridge) return;
  // Hidden models are wired too, since an upgrade swaps the model during play and nothing wires
  // the new one then.
  for (const auto& model : fridge->children()) {
    if (auto* process = model->GetComponent<ActionProcess>()) process->ActivateObject = screen;
  }
}

}  // namespace

// A const at namespace scope would be private to this file, but the extern declaration in the
// included header lets LifeModule list it.
const ScenePart kFridgePart{"fridge", BuildFridgePart, WireFridgePart};
}  // namespace fl
