// The heads-up display's buttons and the tool wheel's choices show drawn icons from the catalogue,
// each the one picture of its button, and not boxes put together into a sign.
#include <string>
#include <vector>

#include "content/assets/names.h"
#include "platform/ui/image.h"
#include "support/game_fixture.h"

namespace fl::test {
namespace {

struct Icon {
  const char* button;
  std::string_view sprite;
};

const Icon kIcons[] = {
    {"HUD/UserInterface/PauseButton", assets::kPauseButtonIcon},
    {"HUD/UserInterface/PhoneButton", assets::kPhoneButtonIcon},
    {"HUD/UserInterface/ToolsButton", assets::kToolsButtonIcon},
    {"UserSelector/ToolHand", assets::kToolIcons[0]},
    {"UserSelector/ToolPhone", assets::kToolIcons[1]},
    {"UserSelector/ToolBroom", assets::kToolIcons[2]},
    {"UserSelector/ToolRoller", assets::kToolIcons[3]},
};

TEST_F(GameTest, TheButtonsShowTheirDrawnIcons) {
  EnterGame();
  for (const Icon& icon : kIcons) {
    SceneObject* button = world().Find(icon.button);
    ASSERT_TRUE(button) << icon.button;
    std::vector<Image*> pictures;
    button->GetComponentsInChildren(pictures, true);
    std::vector<std::string> sprites;
    for (const Image* picture : pictures) {
      if (&picture->object() == button) continue;  // the button's own face
      EXPECT_FALSE(picture->missingSprite()) << icon.button;
      sprites.push_back(picture->sprite ? picture->sprite->name() : "a plain box");
    }
    // A new-message dot may sit on the phone button's corner; the icon comes first.
    ASSERT_FALSE(sprites.empty()) << icon.button;
    EXPECT_EQ(sprites.front(), icon.sprite) << icon.button;
    const size_t signs = std::string(icon.button).ends_with("PhoneButton") ? 2 : 1;
    EXPECT_EQ(sprites.size(), signs) << icon.button << ": one picture, not pieces of one";
  }
}

}  // namespace
}  // namespace fl::test
