/*
 * Sets the tab's image colour in each LateUpdate from the page's own active flag; without a page
 * it stays idle.
 */
#include "ui/tab_mark.h"

#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/ui/image.h"

namespace fl {

void TabMark::LateUpdate() {
  Image* image = object().GetComponent<Image>();
  if (image) image->color = page && page->activeSelf() ? lit : idle;
}

}  // namespace fl

using fl::TabMark;

FL_REGISTER(TabMark) {
  FL_FIELD(page);
  FL_FIELD(idle);
  FL_FIELD(lit);
}
