// The game is its modules: the game scene's manifest places every part of every module once and
// holds no other part besides the assembly's own, and every modal screen a module registers is
// one the input routing joins to a screen of the game scene.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assembly/game.h"
#include "assembly/scenes.h"
#include "kit/services/modal_screens.h"
#include "player/input/input_manager.h"
#include "support/game_fixture.h"

namespace fl::test {
namespace {

// The parts the assembly itself makes around the subsystems'.
const std::set<std::string> kAssemblyParts = {"flat", "sound", "language", "hud", "keyboard"};

TEST(GameModules, TheManifestPlacesEveryPartOfEveryModuleOnce) {
  std::map<std::string, int> placed;
  for (const ScenePart& part : GameSceneParts()) ++placed[part.name];
  std::set<std::string> fromModules;
  for (const Module& module : GameModules()) {
    SCOPED_TRACE(module.name);
    EXPECT_NE(module.classes, nullptr) << "a module without a class list";
    for (const ScenePart& part : module.parts) {
      EXPECT_EQ(placed[part.name], 1) << part.name;
      EXPECT_TRUE(fromModules.insert(part.name).second) << part.name << " belongs to two modules";
    }
  }
  for (const auto& [name, count] : placed) {
    EXPECT_TRUE(fromModules.count(name) || kAssemblyParts.count(name)) << name << " belongs to no module";
  }
}

// A new app's part named only in its module goes in before the input routing, which then joins
// its screen; a part the manifest places stays where it is, once.
TEST(GameModules, APartTheManifestLeavesOutGoesInBeforeTheInputRouting) {
  const auto none = [](SceneParts&) {};
  const std::vector<ScenePart> manifest = {
      {"flat", none, nullptr}, {"bank", none, nullptr}, {"input", none, nullptr}, {"keyboard", none, nullptr}};
  const std::vector<Module> modules = {
      {.name = "money", .parts = {{"bank", none, nullptr}, {"pawnshop", none, nullptr}}},
      {.name = "life", .parts = {{"garden", none, nullptr}, {"greenhouse", none, nullptr}}},
  };
  const auto names = [](const std::vector<ScenePart>& parts) {
    std::vector<std::string> out;
    for (const ScenePart& p : parts) out.emplace_back(p.name);
    return out;
  };
  EXPECT_EQ(names(WithModuleParts(manifest, modules, "input")),
            (std::vector<std::string>{"flat", "bank", "pawnshop", "garden", "greenhouse", "input", "keyboard"}));
  EXPECT_EQ(names(WithModuleParts({{"flat", none, nullptr}}, modules, "input")),
            (std::vector<std::string>{"flat", "bank", "pawnshop", "garden", "greenhouse"}))
      << "with no input routing, at the end";
}

class ModalScreensTest : public GameTest {};

TEST_F(ModalScreensTest, EveryRegisteredScreenIsJoinedToTheRouting) {
  EnterGame();
  const InputManager* input = InputManager::Instance();
  ASSERT_NE(input, nullptr);
  ASSERT_FALSE(ModalScreens().empty());
  std::set<int> precedences;
  for (const ModalScreen& screen : ModalScreens()) {
    SCOPED_TRACE(std::string(screen.name));
    EXPECT_NE(input->Screen(screen.name), nullptr);
    EXPECT_TRUE(precedences.insert(screen.precedence).second) << "two screens share a place in escape's order";
  }
}

}  // namespace
}  // namespace fl::test
