// The position file lives in the data folder the game was started with.
#include <filesystem>

#include "frame/save/save_system.h"
#include "support/game_fixture.h"

namespace fl::test {
namespace {

TEST_F(GameTest, ThePositionFileGoesIntoTheChosenDataFolder) {
  SaveSystem::UseDataPath({});
  EnterGame();
  ASSERT_EQ(Do("call Player:SaveHandler.Save"), "ok");
  EXPECT_TRUE(std::filesystem::exists(dir() / "Data" / "data.corvanhale"));
}

}  // namespace
}  // namespace fl::test
