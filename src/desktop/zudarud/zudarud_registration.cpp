/*
 * Sells access to the music service through the shared registration helpers. Enabling shows the
 * form unless the app is already registered, and RegisterWithMoney goes from login check to
 * payment to completion, stopping at the first refusal.
 */
#include "desktop/zudarud/zudarud_registration.h"

#include "desktop/zudarud/zudarud_player.h"
#include "kit/app_registration.h"
#include "kit/desktop_apps.h"
#include "kit/pref_keys.h"
#include "kit/services/wallet.h"
#include "platform/core/reflection.h"
#include "platform/ui/input_field.h"

namespace fl {
namespace {

// Bundles the form's parts afresh for each helper call.
RegistrationScreen ScreenOf(const ZudarudRegistration& r) { return {r.RegisterScreen, r.field, r.ErrorReg, r.Loader}; }

}  // namespace

void ZudarudRegistration::OnEnable() { ShowRegistrationUnlessRegistered(ScreenOf(*this), desktop::kZudarudApp.signIn); }

void ZudarudRegistration::RegisterWithMoney() {
  if (!AcceptLogin(ScreenOf(*this))) return;
  // Payment comes after the login check, so a rejected login costs nothing.
  if (!SpendAtBank(kPrice, Afford::kPriceUpToBalance, PaySound::kSilent)) return;
  CompleteRegistration(ScreenOf(*this), desktop::kZudarudApp.signIn);
  // Only now does the registration check behind the phone's icon have a completed sign-in to find.
  if (ZudarudPlayer* player = ZudarudPlayer::Instance()) player->PhoneCheckRegister();
}

void ZudarudRegistration::RegisterFieldDown() { HideRegistrationError(ScreenOf(*this)); }

}  // namespace fl

using fl::ZudarudRegistration;

FL_REGISTER(ZudarudRegistration) {
  FL_FIELD(RegisterScreen);
  FL_FIELD(field);
  FL_FIELD(ErrorReg);
  FL_FIELD(Loader);
  FL_OP(RegisterWithMoney);
  FL_OP(RegisterFieldDown);
}
