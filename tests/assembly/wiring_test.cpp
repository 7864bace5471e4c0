// Everything the scenes name by text resolves to something registered: each button, slider and
// field binding finds its operation, each object message has an answer on every object it is
// sent to, and no part of a scene asks for an object that no part put.
#include <string>
#include <vector>

#include "kit/messages.h"
#include "kit/scene_parts.h"
#include "kit/services/modal_screens.h"
#include "platform/core/reflection.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "player/head_bob.h"
#include "player/input/input_manager.h"
#include "support/game_fixture.h"

namespace fl::test {
namespace {

// "what: why" for every binding of the loaded scene that would not run; also counts them.
std::vector<std::string> BrokenBindings(World& world, int* checked) {
  std::vector<std::string> broken;
  auto check = [&](const Component& owner, const std::vector<UiBinding>& bindings) {
    for (const UiBinding& b : bindings) {
      ++*checked;
      if (std::string why = CheckBinding(b); !why.empty()) broken.push_back(owner.object().name() + ": " + why);
    }
  };
  for (const Component* c : world.AllComponents()) {
    if (!c || c->destroyed()) continue;
    if (const auto* button = dynamic_cast<const Button*>(c)) check(*c, button->onClick.bindings);
    if (const auto* slider = dynamic_cast<const Slider*>(c)) check(*c, slider->onValueChanged.bindings);
    if (const auto* field = dynamic_cast<const InputField*>(c)) {
      check(*c, field->onValueChanged.bindings);
      check(*c, field->onEndEdit.bindings);
    }
  }
  return broken;
}

bool Answers(const SceneObject& object, std::string_view message) {
  for (const auto& c : object.components()) {
    const ClassInfo* info = ClassOf(*c);
    if (info && !info->FindOps(message).empty()) return true;
  }
  return false;
}

class WiringTest : public GameTest {};

TEST_F(WiringTest, EveryBindingOfBothScenesFindsItsOperation) {
  for (const char* scene : {"Launch", "Game"}) {
    if (std::string(scene) == "Game") EnterGame();
    int checked = 0;
    EXPECT_EQ(BrokenBindings(world(), &checked), std::vector<std::string>{}) << scene;
    EXPECT_GT(checked, 0) << scene << " has no bindings at all: the check would prove nothing";
  }
}

TEST_F(WiringTest, EveryObjectMessageHasAnAnswerWhereItIsSent) {
  EnterGame();
  struct Sent {
    std::string_view message;
    std::vector<SceneObject*> receivers;
  };
  const InputManager* input = InputManager::Instance();
  ASSERT_NE(input, nullptr);
  std::vector<SceneObject*> used;
  for (const char* tag : {"Action", "Dirt", "Wall"}) {
    for (Component* c : world().AllComponents()) {
      if (c && c->object().CompareTag(tag) && (used.empty() || used.back() != &c->object()))
        used.push_back(&c->object());
    }
  }
  std::vector<SceneObject*> walkers;
  for (const HeadBob* bob : world().FindObjectsOfType<HeadBob>(true)) walkers.push_back(&bob->object());
  std::vector<Sent> sent = {
      {msg::kAction, used},
      {msg::kFootSteps, walkers},
  };
  // Escape sends each modal screen its own message.
  for (const ModalScreen& screen : ModalScreens()) sent.push_back({screen.escape, {input->Screen(screen.name)}});
  for (const Sent& s : sent) {
    EXPECT_FALSE(s.receivers.empty()) << s.message;
    for (const SceneObject* receiver : s.receivers) {
      ASSERT_NE(receiver, nullptr) << s.message;
      EXPECT_TRUE(Answers(*receiver, s.message)) << receiver->name() << " does not answer " << s.message;
    }
  }
}

TEST_F(WiringTest, NoPartOfASceneAsksForAnObjectNoPartPut) {
  EnterGame();
  EXPECT_EQ(SceneWiringFaults(), std::vector<std::string>{});
}

}  // namespace
}  // namespace fl::test
