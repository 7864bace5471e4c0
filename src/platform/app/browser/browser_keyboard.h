#pragma once
// The phone's own keyboard in a web page. A field that a finger focused asks the page for it: the
// page (page_setup.js) focuses a hidden text input, so the phone's browser brings up its keyboard,
// and hands back what is typed there as the field's edits. On a desktop browser the keys at hand
// type as in the window, and a controller player works the game's own keys.
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/input_field.h"

namespace fl {

class World;

class BrowserKeyboard {
 public:
  // Becomes the platform's keyboard; `world` gives the running world, or null before there is one.
  void Install(std::function<World*()> world);
  // After each frame: when the field holds other than the page's input (it refused a letter, or
  // the game wrote the text itself), the page's input takes the field's text.
  void AfterFrame();
  // The page's input changed: `erased` code points went off its end, then `added` came on, which
  // left it holding `whole`.
  void Typed(int erased, std::string_view added, std::string_view whole);
  // Enter or escape on the phone's keyboard.
  void Pressed(EditKey key);

 private:
  bool Available() const;
  void Start();
  void Stop();
  void Show(const InputField& field);
  void Hide();

  std::function<World*()> world_;
  bool shown_ = false;
  std::string pageText_;  // what the page's input holds, as far as the game knows
};

}  // namespace fl
