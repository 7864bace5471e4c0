#pragma once
// Writes the player's position and rotation to the position file and puts the player back
// there; both are asked for from the pause screen.
#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace fl {

class SaveUnit;

class SaveHandler : public Component {
 public:
  // The document of the file, one object without white space, members in this order.
  struct SaveObject {
    Vec3 PLAYER_POSITION{0, 0, 0};
    Quat PLAYER_ROTATION{1, 0, 0, 0};

    std::string ToJson() const;
    // The record of a document, or nothing and what is wrong with it.
    static std::optional<SaveObject> FromJson(const std::string& text, std::string& problem);
  };

  // How the last save or load went, for the screen that asked.
  enum class Outcome { None, Saved, SaveFailed, Loaded, NoSave, Unreadable };

  SaveUnit* unit = nullptr;
  Outcome lastOutcome = Outcome::None;

  void Awake() override;

  void Save();
  void Load();
};

}  // namespace fl
