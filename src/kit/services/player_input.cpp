#include "kit/services/player_input.h"

#include "kit/show.h"

namespace fl {

void ShowOnScreenControls(bool shown) {
  // TouchControls may be null; SetShown skips it then.
  const PlayerInput* input = PlayerInput::Instance();
  if (input) SetShown(input->TouchControls(), shown);
}

}  // namespace fl
