/*
 * Runs the store's sign-in by handing its four scene references to the shared registration
 * helpers, which do the work. Enabling the component checks whether the sign-in is still needed,
 * Register completes it only after the login is accepted, and RegisterFieldDown hides the error
 * notice.
 */
#include "desktop/dadav/dadav.h"

#include "kit/app_registration.h"
#include "kit/desktop_apps.h"
#include "kit/pref_keys.h"
#include "platform/core/reflection.h"
#include "platform/ui/input_field.h"

namespace fl {
namespace {

RegistrationScreen DadavScreenOf(const Dadav& d) { return {d.RegisterScreen, d.field, d.ErrorReg, d.Loader}; }

}  // namespace

void Dadav::OnEnable() { ShowRegistrationUnlessRegistered(DadavScreenOf(*this), desktop::kDadavApp.signIn); }

void Dadav::Register() {
  if (!AcceptLogin(DadavScreenOf(*this))) return;
  CompleteRegistration(DadavScreenOf(*this), desktop::kDadavApp.signIn);
}

void Dadav::RegisterFieldDown() { HideRegistrationError(DadavScreenOf(*this)); }

}  // namespace fl

using fl::Dadav;

FL_REGISTER(Dadav) {
  FL_FIELD(RegisterScreen);
  FL_FIELD(field);
  FL_FIELD(ErrorReg);
  FL_FIELD(Loader);
  FL_OP(Register);
  FL_OP(RegisterFieldDown);
}
