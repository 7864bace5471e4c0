// Every component class of the life simulation module, in one list for the reflection registry.
#include "life/life_module.h"
#include "life/dirtiness.h"
#include "life/needs.h"
#include "life/wall_paint.h"
#include "platform/core/reflection.h"

namespace fl {

void RegisterLifeClasses() {
  FL_CLASS(Dirtiness);
  FL_CLASS(Needs);
  FL_CLASS(WallPaint);
}

}  // namespace fl
