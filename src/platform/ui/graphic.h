#pragma once
// Something drawn on a canvas: a colour, and whether it catches the pointer.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace fl {

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  bool TakesPointer() const override { return raycastTarget; }

  // Laid over the colour by a button, slider or field that uses this graphic (hover, press,
  // disabled).
  Color tint() const { return tint_; }
  void SetTint(const Color& tint) { tint_ = tint; }

  // Logs a problem with this element once, not every frame.
  void ReportOnce(const std::string& problem);
  void ClearReport() { reported_ = false; }

 private:
  Color tint_{1, 1, 1, 1};
  bool reported_ = false;
};

}  // namespace fl
