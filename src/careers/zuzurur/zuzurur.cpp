/*
 * Switches the window between its pages and runs its sign-in through the shared registration
 * helpers. Each time the window is enabled it returns to the first page and asks for registration
 * unless that is already done. Register goes on to complete it only once AcceptLogin has agreed.
 */
#include "careers/zuzurur/zuzurur.h"

#include "kit/app_registration.h"
#include "kit/desktop_apps.h"
#include "kit/pref_keys.h"
#include "kit/show.h"
#include "platform/core/reflection.h"
#include "platform/ui/input_field.h"

namespace fl {
namespace {

RegistrationScreen ZuzUrurScreenOf(const ZuzUrur& z) { return {z.RegisterScreen, z.field, z.ErrorReg, z.Loader}; }

}  // namespace

void ZuzUrur::OnEnable() {
  OpenPage(0);
  ShowRegistrationUnlessRegistered(ZuzUrurScreenOf(*this), desktop::kZuzUrurApp.signIn);
}

// A page the window does not have leaves the pages as they are.
void ZuzUrur::OpenPage(int _id) {
  if (_id < 0 || static_cast<size_t>(_id) >= Pages.size()) return;
  // Hiding every page first means it does not matter which one was open before.
  for (SceneObject* page : Pages) Hide(page);
  Show(Pages[static_cast<size_t>(_id)]);
}

void ZuzUrur::Register() {
  if (!AcceptLogin(ZuzUrurScreenOf(*this))) return;
  CompleteRegistration(ZuzUrurScreenOf(*this), desktop::kZuzUrurApp.signIn);
}

void ZuzUrur::RegisterFieldDown() { HideRegistrationError(ZuzUrurScreenOf(*this)); }

}  // namespace fl

using fl::ZuzUrur;

FL_REGISTER(ZuzUrur) {
  FL_FIELD(RegisterScreen);
  FL_FIELD(field);
  FL_FIELD(ErrorReg);
  FL_FIELD(Loader);
  FL_FIELD(Pages);
  FL_OP(OpenPage);
  FL_OP(Register);
  FL_OP(RegisterFieldDown);
}
