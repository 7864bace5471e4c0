#pragma once
// The sign-in screens of the apps that ask for a login name. English and Russian side by side.
#include "content/strings.h"

namespace fl::text {

inline constexpr LocalText SignInTitle{"Sign in", "Вход"};
inline constexpr LocalText LoginPlaceholder{"Login name", "Логин"};
inline constexpr LocalText WrongLogin{"No account with that login name", "Аккаунта с таким логином нет"};
inline constexpr LocalText SignInButton{"Sign in", "Войти"};

}  // namespace fl::text
