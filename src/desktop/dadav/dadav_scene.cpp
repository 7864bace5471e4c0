// The game store in the game scene: its sign-in and its shelf of games, each tile a buy button
// named after its game, with the price, the computer it needs, and its lock and owned marks.
#include <string>

#include "content/assets/names.h"
#include "content/dadav_games.h"
#include "content/dadav_strings.h"
#include "content/desktop_strings.h"
#include "content/registration_strings.h"
#include "desktop/dadav/dadav.h"
#include "desktop/dadav/dadav_button.h"
#include "desktop/dadav/dadav_game.h"
#include "desktop/desktop_module.h"
#include "desktop/shell/desktop_scene.h"
#include "kit/desktop_apps.h"
#include "kit/scene_parts.h"
#include "kit/text_styles.h"
#include "platform/ui/image.h"
#include "ui/number_format.h"

namespace fl {
namespace desktop {
namespace {

constexpr Color kStoreAccent = kDadavApp.accent;
constexpr Color kStoreShelf = Color::FromBytes(226, 232, 242);
constexpr Color kStoreTile = Color::FromBytes(255, 255, 255);
constexpr Color kStoreHighlight = Color::FromBytes(150, 200, 250);
constexpr Color kStoreOwned = Color::FromBytes(40, 160, 90);
constexpr Color kStoreLock{0.1f, 0.12f, 0.16f, 0.78f};
constexpr float kTileWidth = 420;
constexpr float kTileHeight = 300;
// Three tiles with two gaps of 24 take 3 * 420 + 2 * 24 = 1308 units across.
constexpr int kTilesPerRow = 3;
constexpr float kCoverSide = 150;
// The cover's left margin, its width at full hover and a gap: 20 + 150 * 1.25 + 8 = 215.5. It
// follows kHoverScale, so a larger hover pushes the text further right by itself.
constexpr float kTextLeft = 20 + kCoverSide * DadavButton::kHoverScale + 8;

// Builds one tile and wires its two components to the parts they change. The index picks the game,
// its place on the shelf and its blurb.
void BuildStoreTile(Ui shelf, size_t index) {
  const StoreGame& game = kStoreGames[index];
  // Columns run -1, 0, 1 around the shelf's centre line, and rows count down from the top. Index 4
  // gives column 0 and row 1, which puts the tile at x 0, y -324.
  const float column = static_cast<float>(static_cast<int>(index) % kTilesPerRow) - 1;
  const float row = static_cast<float>(static_cast<int>(index) / kTilesPerRow);
  // The object's name doubles as the preference key DadavGame reads and writes, so renaming a game
  // in the table loses sight of purchases saved under the old name, and two games with one name
  // would share their ownership.
  Ui tile = shelf.Child(std::string(game.name))
                .Anchor(0.5f, 1)
                .Pivot(0.5f, 1)
                .At(column * (kTileWidth + 24), -row * (kTileHeight + 24))
                .Size(kTileWidth, kTileHeight)
                .Button(kStoreTile);
  Image& highlight =
      tile.Child("Highlight").Anchors({0, 0}, {1, 0}).Pivot(0.5f, 0).Size(0, 8).Bar(kStoreHighlight).Passive().image();
  // Empty at rest; DadavButton fills it to 1 while the pointer is on the tile.
  highlight.SetFillAmount(0);
  // Pivoted at its top left corner, so growing moves only its right and bottom edges. That is why
  // kTextLeft allows for the full hover width.
  Ui cover = tile.Child("Cover")
                 .Anchor(0, 1)
                 .Pivot(0, 1)
                 .At(20, -20)
                 .Size(kCoverSide, kCoverSide)
                 .Icon(assets::kGameCovers[game.cover]);
  cover.Passive();
  const LocalText title{game.name, game.name};
  // Clear of the cover even as it grows under the pointer.
  tile.Child("Title")
      .Anchor(0, 1)
      .Pivot(0, 1)
      .At(kTextLeft, -24)
      .Size(kTileWidth - kTextLeft - 12, 44)
      .Text(title, style::kBodyLarge.Bold().Left().In(kInk));
  // The blurbs are a separate table read with the same index, so its order and length must match
  // kStoreGames.
  tile.Child("Blurb")
      .Anchor(0, 1)
      .Pivot(0, 1)
      .At(kTextLeft, -74)
      .Size(kTileWidth - kTextLeft - 12, 100)
      .Text(text::kStoreGameBlurbs[index], style::kSmall.TopLeft().In(kInkDim));
  tile.Child("Price").Anchor(0, 0).Pivot(0, 0).At(20, 24).Size(140, 60).Text(
      FilledBothWays(text::DadavPrice, {MoneyBothWays(game.price)}), style::kSubheadingLarge.Left().In(kStoreAccent));
  tile.Child("Needs").Anchor(1, 0).Pivot(1, 0).At(-20, 24).Size(236, 60).Text(
      Filled(text::DadavComputerLevel, {std::to_string(game.desktopLevel)}), style::kSmall.Right().In(kInkDim));
  Ui owned = tile.Child("Owned").Anchors({0, 0}, {1, 0}).Pivot(0.5f, 0).Size(0, 100).Box(kStoreOwned).Passive();
  owned.Child("Caption").Stretch().Text(text::DadavOwned, style::kButtonLarge.In(kWhite));
  // Both marks start hidden; DadavGame shows the right one from the saved key and the computer's
  // level.
  owned.Active(false);
  // The lock lets the pointer through: a press still asks, and hears why not.
  Ui locked = tile.Child("LevelLocked").Stretch().Box(kStoreLock).Passive();
  locked.Child("Caption").Stretch(20).Text(Filled(text::DadavNeedsComputer, {std::to_string(game.desktopLevel)}),
                                           style::kButton.In(kWhite));
  locked.Active(false);
  // Copies the level and the price from the table and points the component at the two marks built
  // above, so those have to exist first.
  tile.Add<DadavGame>([&](DadavGame& g) {
    g.DesktopLevelRequired = game.desktopLevel;
    g.LevelLocked = &locked.object();
    g.Owned = &owned.object();
    g.Cost = game.price;
  });
  tile.Add<DadavButton>([&](DadavButton& b) {
    b.img = &highlight;
    b.main = &cover.object();
  });
  // The operation is found by name on the tile itself, where DadavGame registers BuyNow; renaming
  // the method means changing this string too.
  tile.Calls(tile.object(), "BuyNow");
}

// Fills the store's window with the shelf first and the sign-in after it, then gives the Dadav
// component the sign-in's parts. Without the window nothing is built.
void BuildStore(SceneParts& parts) {
  SceneObject* window = parts.Get(*kDadavApp.window);
  if (!window) return;
  Ui view(*window);
  Ui body = view.Child("StoreBody").Stretch().Box(kStoreShelf);
  body.Child("Heading").Anchor(0.5f, 1).At(0, -30).Size(1200, 60).Text(text::DadavShelf,
                                                                       style::kTitleSmall.In(kStoreAccent));
  body.Child("Pitch").Anchor(0.5f, 1).At(0, -84).Size(1200, 40).Text(text::DadavPitch, style::kLabel.In(kInkDim));
  // Stretched over the body but 130 units shorter and hung from the top, so it starts below the
  // heading and the pitch and reaches the bottom edge.
  Ui shelf = body.Child("Shelf").Anchors({0, 0}, {1, 1}).Pivot(0.5f, 1).At(0, -130).Size(0, -130);
  for (size_t i = 0; i < kStoreGames.size(); ++i) BuildStoreTile(shelf, i);
  // Added to the window's own object before the sign-in is built, because that object is passed
  // below as the receiver of Register and RegisterFieldDown.
  Dadav& store = view.Add<Dadav>();
  // Filled by position, in the order SignInLook declares its colours; all ten have the same type,
  // so a swapped pair would still compile.
  const SignInLook look{kWindowBody, kStoreAccent, kInkDim,          kInk,         kFieldFrame,
                        kInk,        kInkDim,      palette::kDanger, kStoreAccent, kWhite};
  const RegistrationScreen screen =
      SignInScreen(view, *kDadavApp.title, text::DadavPitch, look, text::SignInButton, view.object(), "Register");
  // The sign-in's parts exist only after SignInScreen returns, so the component gets them here
  // rather than when it is added.
  store.RegisterScreen = screen.registerScreen;
  store.field = screen.field;
  store.ErrorReg = screen.errorReg;
  store.Loader = screen.loader;
}

}  // namespace
}  // namespace desktop

// A namespace-level const is private to its source file by default; the extern declaration in
// desktop_module.h is what lets the module list link to it.
const ScenePart kDadavPart{"game store", desktop::BuildStore, nullptr};

}  // namespace fl
