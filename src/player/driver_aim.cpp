// The driver's commands that act as the player would in the flat: `aim T` and `use T`.
#include <string>
#include <string_view>

#include "platform/app/driver.h"
#include "platform/input/input_driver.h"
#include "player/aim.h"
#include "player/controller.h"

namespace fl {
namespace {

std::string Aim(Driver& driver, std::string_view target) {
  std::string error;
  SceneObject* object = driver.ResolveObject(target, &error);
  if (!object) return error;
  Controller* player = Controller::Instance();
  if (!player) return "there is no player in this scene";
  if (std::string problem = AimAt(*player, *object); !problem.empty()) return problem;
  driver.RunFrames(1);
  return {};
}

std::string AimCommand(Driver& driver, std::string_view args) {
  const std::string problem = Aim(driver, args);
  return problem.empty() ? Driver::Ok() : Driver::Error(problem);
}

// The action goes in as a press of its key would, through the input router.
std::string UseCommand(Driver& driver, std::string_view args) {
  if (std::string problem = Aim(driver, args); !problem.empty()) return Driver::Error(problem);
  if (std::string problem = PressAction("Action", std::nullopt, std::nullopt); !problem.empty()) {
    return Driver::Error(problem);
  }
  driver.RunFrames(1);
  ReleaseAction("Action");
  return Driver::Ok();
}

const bool kDriverAimRegistered = [] {
  Driver::AddCommand("aim", AimCommand);
  Driver::AddCommand("use", UseCommand);
  return true;
}();

}  // namespace
}  // namespace fl
