/*
 * Compares a group with each ';'-separated entry whole, so "Key" is not in "Keyboard;Gamepad", and
 * a binding without groups matches only the empty group.
 */
#include "platform/input/input_binding.h"

namespace fl {

bool InputBinding::InGroup(std::string_view group) const {
  if (group.empty()) return true;
  std::string_view rest = groups;
  while (!rest.empty()) {
    const size_t semicolon = rest.find(';');
    if (rest.substr(0, semicolon) == group) return true;
    if (semicolon == std::string_view::npos) break;
    rest.remove_prefix(semicolon + 1);
  }
  return false;
}

}  // namespace fl
