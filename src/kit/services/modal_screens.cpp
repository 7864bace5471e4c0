/*
 * Keeps a single list of screens in precedence order, sorted as each is inserted.
 */
#include "kit/services/modal_screens.h"

#include <algorithm>

namespace fl {
namespace {

std::vector<ModalScreen>& Registry() {
  // Built on first use, so registering works even during static initialisation.
  static std::vector<ModalScreen> screens;
  return screens;
}

}  // namespace

void RegisterModalScreen(const ModalScreen& screen) {
  if (FindModalScreen(screen.name)) return;
  std::vector<ModalScreen>& screens = Registry();
  // Equal precedences keep registration order: a new 20 joining 10, 20, 30 lands just before 30.
  const auto after = std::upper_bound(screens.begin(), screens.end(), screen.precedence,
                                      [](int precedence, const ModalScreen& s) { return precedence < s.precedence; });
  screens.insert(after, screen);
}

const std::vector<ModalScreen>& ModalScreens() { return Registry(); }

const ModalScreen* FindModalScreen(std::string_view name) {
  for (const ModalScreen& s : Registry()) {
    // Points into the vector, so a later registration can invalidate it.
    if (s.name == name) return &s;
  }
  return nullptr;
}

}  // namespace fl
