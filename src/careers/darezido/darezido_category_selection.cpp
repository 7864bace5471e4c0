/*
 * Drives the platform's window: it picks the visible page, takes the player through the sign-in
 * with the shared registration helpers, and stretches the lines beside the sign-in button. The
 * scene's buttons call OpenPage and Register by name, so those names must match the FL_OP entries
 * at the end.
 */
#include "careers/darezido/darezido_category_selection.h"

#include "kit/app_registration.h"
#include "kit/desktop_apps.h"
#include "kit/pref_keys.h"
#include "kit/services/mail.h"
#include "kit/show.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"
#include "platform/ui/input_field.h"

namespace fl {
namespace {

// The platform's welcome to a new streamer.
constexpr const char* kWelcomeMessage = "1";

// Put together anew on each call, because the scene builder fills in these fields after it has
// added the component.
RegistrationScreen ChannelScreenOf(const DarEzidoCategorySelection& s) {
  return {s.RegisterScreen, s.field, s.ErrorReg, s.Loader};
}

}  // namespace

void DarEzidoCategorySelection::OnEnable() {
  // Each opening of the window goes back to the first page, whichever was left open.
  OpenPage(0);
  ShowRegistrationUnlessRegistered(ChannelScreenOf(*this), desktop::kDarEzidoApp.signIn);
}

void DarEzidoCategorySelection::OpenPage(int _id) { ShowOnly(Pages, _id); }

void DarEzidoCategorySelection::Register() {
  // A refused login ends here, so the registration stays open and no welcome is sent.
  if (!AcceptLogin(ChannelScreenOf(*this))) return;
  CompleteRegistration(ChannelScreenOf(*this), desktop::kDarEzidoApp.signIn);
  DeliverMessage(kWelcomeMessage);
}

void DarEzidoCategorySelection::RegisterFieldDown() { HideRegistrationError(ChannelScreenOf(*this)); }

void DarEzidoCategorySelection::ScaleLines(float x) {
  // Only the width changes, and a line that was not built is skipped.
  for (SceneObject* line : {Line1, Line2}) {
    if (line) world().tweens().Scale(*line, {x, 1, 1}, kLineSeconds);
  }
}

void DarEzidoCategorySelection::EnterButton() { ScaleLines(0.5f); }

void DarEzidoCategorySelection::ExitButton() { ScaleLines(1); }

}  // namespace fl

using fl::DarEzidoCategorySelection;

FL_REGISTER(DarEzidoCategorySelection) {
  FL_FIELD(Pages);
  FL_FIELD(RegisterScreen);
  FL_FIELD(field);
  FL_FIELD(ErrorReg);
  FL_FIELD(Loader);
  FL_FIELD(Line1);
  FL_FIELD(Line2);
  FL_OP(OpenPage);
  FL_OP(Register);
  FL_OP(RegisterFieldDown);
  FL_OP(EnterButton);
  FL_OP(ExitButton);
}
