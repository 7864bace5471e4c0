// Every component class of the computer module, in one list for the reflection registry.
#include "desktop/desktop_module.h"

#include "desktop/zudarud_content.h"
#include "desktop/zudarud_player.h"
#include "desktop/zudarud_registration.h"
#include "platform/core/reflection.h"

namespace fl {

void RegisterDesktopClasses() {
  FL_CLASS(ZudarudButton);
  FL_CLASS(ZudarudContent);
  FL_CLASS(ZudarudPlayer);
  FL_CLASS(ZudarudRegistration);
  FL_CLASS(ZudarudSeek);
}

}  // namespace fl
