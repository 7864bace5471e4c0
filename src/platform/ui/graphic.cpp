/*
 * Logs an element's problem under its object path, then stays silent, even about other problems,
 * until ClearReport is called.
 */
#include "platform/ui/graphic.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/object.h"

namespace fl {

void Graphic::ReportOnce(const std::string& problem) {
  if (reported_) return;
  reported_ = true;
  Log(object().Path() + ": " + problem);
}

}  // namespace fl

#include "platform/core/reflection.h"

using fl::Graphic;

FL_REGISTER(Graphic) {
  FL_FIELD(color);
  FL_FIELD(raycastTarget);
}
