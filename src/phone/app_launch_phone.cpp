/*
 * A tap on an app icon reaches AppOpen by its registered name and shows AppScreen.
 */
#include "phone/app_launch_phone.h"

#include "kit/show.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"

namespace fl {

void AppLaunchPhone::AppOpen() { Show(AppScreen); }

}  // namespace fl

using fl::AppLaunchPhone;

FL_REGISTER(AppLaunchPhone) {
  FL_FIELD(AppScreen);
  FL_OP(AppOpen);
}
