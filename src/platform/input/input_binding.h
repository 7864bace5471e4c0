#pragma once
// A binding as the action map lists it: a control path, or a composite followed by its parts.
#include <string>
#include <string_view>

namespace fl {

struct InputBinding {
  std::string name;    // a composite's name ("WASD") or a part's ("up")
  std::string path;    // a control path, or for a composite its kind ("2DVector(mode=2)")
  std::string groups;  // binding groups, ';' between them ("Keyboard;Gamepad")
  bool isComposite = false;
  bool isPartOfComposite = false;

  // Whether the binding is in the group (an empty group matches every binding).
  bool InGroup(std::string_view group) const;
};

}  // namespace fl
