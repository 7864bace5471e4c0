// Object names that serve as preference keys: unique across every family, and never one of the
// fixed or indexed keys. No other object of the scenes takes a key's name either.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "kit/pref_keys.h"
#include "platform/core/reflection.h"
#include "support/game_fixture.h"

namespace fl::test {
namespace {

// The components whose object's name is their key.
constexpr std::string_view kKeyedClasses[] = {"Food",      "Dirtiness",         "WallPaint",
                                              "DadavGame", "DarEzidoTeamFight", "MessageBox"};

bool IsFixedKey(std::string_view name) {
  for (std::string_view key : keys::kFixedKeys) {
    if (key == name) return true;
  }
  return false;
}

bool IsIndexedKey(std::string_view name) {
  for (std::string_view prefix : keys::kIndexedPrefixes) {
    if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix &&
        name.find_first_not_of("0123456789", prefix.size()) == std::string_view::npos) {
      return true;
    }
  }
  return false;
}

void CheckLoadedScene(World& world, const std::string& scene) {
  std::map<std::string, int> keyed;
  for (Component* c : world.AllComponents()) {
    if (!c || c->destroyed()) continue;
    const ClassInfo* info = ClassOf(*c);
    for (std::string_view keyedClass : kKeyedClasses) {
      const ClassInfo* k = FindClass(keyedClass);
      if (info && k && info->IsA(*k)) ++keyed[c->object().name()];
    }
  }
  for (const auto& [name, count] : keyed) EXPECT_EQ(count, 1) << scene << ": " << name << " keys more than one object";
  std::vector<SceneObject*> stack = world.Roots();
  while (!stack.empty()) {
    const SceneObject* o = stack.back();
    stack.pop_back();
    EXPECT_FALSE(IsFixedKey(o->name())) << scene << ": " << o->Path() << " is named like a fixed key";
    EXPECT_FALSE(IsIndexedKey(o->name())) << scene << ": " << o->Path() << " is named like an indexed key";
    for (const auto& child : o->children()) stack.push_back(child.get());
  }
}

TEST_F(GameTest, ObjectNamesNeverCollideWithKeys) {
  CheckLoadedScene(world(), "Launch");
  EnterGame();
  CheckLoadedScene(world(), "Game");
}

}  // namespace
}  // namespace fl::test
