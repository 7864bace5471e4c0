// Every component class of the interface module, in one list for the reflection registry.
#include "platform/core/reflection.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/shape_layout.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/vertical_layout.h"

namespace fl {

void RegisterUiClasses() {
  FL_CLASS(Button);
  FL_CLASS(Canvas);
  FL_CLASS(CanvasGroup);
  FL_CLASS(RectMask);
  FL_CLASS(Graphic);
  FL_CLASS(Image);
  FL_CLASS(InputField);
  FL_CLASS(Label);
  FL_CLASS(ScrollRect);
  FL_CLASS(Selectable);
  FL_CLASS(ShapeLayout);
  FL_CLASS(Slider);
  FL_CLASS(VerticalLayout);
}

}  // namespace fl
