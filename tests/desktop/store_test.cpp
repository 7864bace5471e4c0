// The game store: its free sign-in, which registers no other app, and its shelf: every game's
// price and computer level, the lock and its refusal, buying with exactly the price, and a game
// that stays owned across a restart; a tile's hover.
#include <algorithm>
#include <string>
#include <utility>

#include "content/assets/names.h"
#include "content/dadav_games.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_layout.h"
#include "support/desktop_fixture.h"
#include "support/ui_rects.h"

namespace fl::test {
namespace {

constexpr char kStore[] = "DAdavWindow/Content";

class StoreTest : public DesktopTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EnterGameAfter({LanguageLine(0), "setpref FirstMessage string readed",
                                            "setpref 0 string readed", "setpref DAdav_Downloaded string true"}));
    Do("step 2");
  }
  std::string In(const std::string& part) { return std::string(kStore) + "/" + part; }
  std::string Tile(const StoreGame& game) { return In("StoreBody/Shelf/" + std::string(game.name)); }
  void OpenStore() {
    Sit();
    OpenWindow("DAdavLauncherIcon");
  }
  void SignIn(const std::string& typed) { DesktopTest::SignIn(kStore, typed); }
  void Reopen() {
    ASSERT_EQ(Do("click DAdavWindow/TitleBar/WindowClose"), "ok");
    Do("step 0.5");
    OpenWindow("DAdavLauncherIcon");
  }
  bool Interactable(const std::string& tile) { return Do("get " + tile + ":Button.interactable") == "true"; }
};

TEST_F(StoreTest, TheLoginNameInAnyCaseOpensTheStoreAndNoOtherApp) {
  OpenStore();
  ASSERT_TRUE(Shown(In("RegisterScreen")));
  SignIn("xsawqq rqlktknn ");
  EXPECT_TRUE(Shown(In("RegisterScreen/ErrorReg")));
  EXPECT_EQ(Do("get " + In("RegisterScreen/LoginField") + ":InputField.text"), "\"\"");
  EXPECT_EQ(Do("pref DadavRegister"), "null");
  SignIn("XSAWQQ RqlkTKNN");
  EXPECT_FALSE(Shown(In("RegisterScreen")));
  EXPECT_EQ(Do("pref DadavRegister"), "\"Login\"");
  EXPECT_EQ(Do("pref 2WatchRegister"), "null");
  EXPECT_EQ(Do("pref ZudarudRegister"), "null");
  EXPECT_EQ(Do("pref ZuzUrurRegister"), "null");
  // Registration is free.
  EXPECT_NEAR(Balance(), 10, 1e-4);
  EnterGameAfter({});
  Do("step 2");
  OpenStore();
  EXPECT_FALSE(Shown(In("RegisterScreen")));
}

class StoreShelf : public StoreTest, public ::testing::WithParamInterface<StoreGame> {};

// On a computer one level short the game is locked and refused even with money to spare; at its
// level the lock is gone and exactly the price buys it.
// What the driver types reaches the field as it stands, blanks at either end included: the
// sign-in takes the name only without them.
TEST_F(StoreTest, TypedBlanksReachTheField) {
  OpenStore();
  const std::string field = In("RegisterScreen/LoginField");
  ASSERT_EQ(Do("type " + field + "  xsawqq rqlktknn "), "ok");
  EXPECT_EQ(Do("get " + field + ":InputField.text"), "\" xsawqq rqlktknn \"");
  ASSERT_EQ(Do("click " + In("RegisterScreen/RegisterButton")), "ok");
  EXPECT_TRUE(Shown(In("RegisterScreen/ErrorReg")));
}

TEST_P(StoreShelf, TheGameNeedsItsComputerAndItsPrice) {
  const StoreGame& game = GetParam();
  const std::string tile = Tile(game);
  Do("setpref DadavRegister string Login");
  Do("set BankPhone.Balance " + std::to_string(game.price));
  Do("set DesktopManager.DesktopLevel " + std::to_string(game.desktopLevel - 1));
  OpenStore();
  EXPECT_TRUE(Shown(tile + "/LevelLocked"));
  ASSERT_EQ(Do("click " + tile), "ok");
  EXPECT_TRUE(Alerted("Your computer's level is too low"));
  EXPECT_NEAR(Balance(), game.price, 1e-3);
  EXPECT_EQ(Do("pref " + std::string(game.name)), "null");

  Do("set DesktopManager.DesktopLevel " + std::to_string(game.desktopLevel));
  Do("set BankPhone.Balance " + std::to_string(game.price - 0.01f));
  Reopen();
  EXPECT_FALSE(Shown(tile + "/LevelLocked"));
  ASSERT_EQ(Do("click " + tile), "ok");
  EXPECT_TRUE(Alerted("Not enough money"));
  EXPECT_FALSE(Shown(tile + "/Owned"));

  Do("set BankPhone.Balance " + std::to_string(game.price));
  ASSERT_EQ(Do("click " + tile), "ok");
  EXPECT_NEAR(Balance(), 0, 1e-3);
  EXPECT_TRUE(Shown(tile + "/Owned"));
  EXPECT_FALSE(Interactable(tile));
  EXPECT_EQ(Do("pref " + std::string(game.name)), "\"Owned\"");
}

INSTANTIATE_TEST_SUITE_P(Store, StoreShelf, ::testing::ValuesIn(kStoreGames),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(StoreTest, AGameBoughtStaysOwnedAcrossARestart) {
  const StoreGame& game = kStoreGames[0];
  Do("setpref DadavRegister string Login");
  Do("set BankPhone.Balance 500");
  OpenStore();
  ASSERT_EQ(Do("click " + Tile(game)), "ok");
  EnterGameAfter({});
  Do("step 2");
  OpenStore();
  EXPECT_TRUE(Shown(Tile(game) + "/Owned"));
  EXPECT_FALSE(Interactable(Tile(game)));
  EXPECT_NE(Do("click " + Tile(game)), "ok");
  EXPECT_NEAR(Balance(), 500 - game.price, 1e-3);
  // The next game on the shelf is still for sale.
  EXPECT_TRUE(Interactable(Tile(kStoreGames[1])));
}

// An upgrade bought with the store open lifts the lock at once: the tile never shows a lock beside
// "In your library".
TEST_F(StoreTest, TheLocksFollowAnUpgradeMadeWithTheStoreOpen) {
  const StoreGame& game = kStoreGames[2];
  Do("setpref DadavRegister string Login");
  Do("set BankPhone.Balance 5000");
  OpenStore();
  ASSERT_TRUE(Shown(Tile(game) + "/LevelLocked"));
  ASSERT_EQ(Do("call DesktopManager.Upgrade"), "ok");
  Do("frames 1");
  EXPECT_FALSE(Shown(Tile(game) + "/LevelLocked"));
  ASSERT_EQ(Do("click " + Tile(game)), "ok");
  EXPECT_TRUE(Shown(Tile(game) + "/Owned"));
  EXPECT_FALSE(Shown(Tile(game) + "/LevelLocked"));
  EXPECT_TRUE(Shown(Tile(kStoreGames[4]) + "/LevelLocked")) << "a game for the top computer stays locked";
}

// In Russian too, and with its cover grown under the pointer, no part of a tile lies over another,
// and the level it needs keeps its number on the line of its word.
TEST_F(StoreTest, TheTilesFitInRussianAndUnderThePointer) {
  Do("setpref DadavRegister string Login");
  ASSERT_EQ(Do("call LanguageManager.SetLanguage 1"), "ok");
  OpenStore();
  for (const StoreGame& game : kStoreGames) {
    SCOPED_TRACE(std::string(game.name));
    const std::string tile = Tile(game);
    ASSERT_EQ(Do("enter " + tile), "ok");
    Do("step 0.3");
    const UiFrame frame = LayOutUi(world());
    const CanvasRect cover = OnCanvas(frame, world().Find(tile + "/Cover"));
    EXPECT_FALSE(Overlap(cover, OnCanvas(frame, world().Find(tile + "/Title"))));
    EXPECT_FALSE(Overlap(cover, OnCanvas(frame, world().Find(tile + "/Blurb"))));
    EXPECT_FALSE(
        Overlap(OnCanvas(frame, world().Find(tile + "/Price")), OnCanvas(frame, world().Find(tile + "/Needs"))));
    const Label* needs = world().Find(tile + "/Needs")->GetComponentInChildren<Label>(true);
    ASSERT_NE(needs, nullptr);
    EXPECT_EQ(needs->text.find(' ' + std::to_string(game.desktopLevel)), std::string::npos)
        << "no break before the number: " << needs->text;
    ASSERT_EQ(Do("exit " + tile), "ok");
  }
}

// Each game's cover shows its own game.
TEST(StoreCovers, ShowTheirOwnGame) {
  const std::pair<const char*, const char*> kCovers[] = {{"PixelKnights", "GameCover3"}, {"TurboDrift", "GameCover1"},
                                                         {"CastleSiege", "GameCover6"},  {"StarHarbor", "GameCover2"},
                                                         {"NightShift", "GameCover4"},   {"TitanArena", "GameCover5"}};
  for (const auto& [name, cover] : kCovers) {
    const auto game =
        std::find_if(kStoreGames.begin(), kStoreGames.end(), [&](const StoreGame& g) { return g.name == name; });
    ASSERT_NE(game, kStoreGames.end()) << name;
    EXPECT_EQ(assets::kGameCovers[game->cover], cover) << name;
  }
}

TEST_F(StoreTest, ATileLightsUpUnderThePointerAndSettlesABitLargerWhenItLeaves) {
  const std::string tile = Tile(kStoreGames[2]);
  Do("setpref DadavRegister string Login");
  OpenStore();
  ASSERT_EQ(Do("enter " + tile), "ok");
  Do("step 0.3");
  EXPECT_TRUE(Is(tile + "/Highlight:Image.fillAmount", "1"));
  EXPECT_TRUE(Is(tile + "/Cover:Transform.localScale", "[1.25, 1.25, 1]"));
  ASSERT_EQ(Do("exit " + tile), "ok");
  Do("step 0.3");
  EXPECT_TRUE(Is(tile + "/Highlight:Image.fillAmount", "0"));
  EXPECT_TRUE(Is(tile + "/Cover:Transform.localScale", "[1.1, 1.1, 1]"));
}

}  // namespace
}  // namespace fl::test
