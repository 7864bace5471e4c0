#pragma once
// The look of the computer's desktop that its apps share, whichever subsystem builds them: the
// window colours, the heights of the task bar and of a window's title bar, progress bars and the
// sign-in screen of an app that asks for a login.
#include <string>

#include "kit/app_registration.h"
#include "kit/builder.h"

namespace fl {

class Slider;

namespace desktop {

inline constexpr float kTaskbarHeight = 64;
inline constexpr float kTitleBarHeight = 56;

inline constexpr Color kWindowBody = Color::FromBytes(246, 247, 250);
inline constexpr Color kInk = Color::FromBytes(32, 36, 46);
inline constexpr Color kInkDim = Color::FromBytes(104, 112, 128);
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kFieldFrame = Color::FromBytes(206, 211, 222);
inline constexpr Color kLoaderTrack = Color::FromBytes(214, 219, 228);

// A bar that the game fills: a slider the player cannot drag, from 0 to `maximum`.
Slider& ProgressBar(Ui parent, std::string name, const Color& fill, float maximum);

// The colours of an app's sign-in.
struct SignInLook {
  Color background;
  Color title;    // the app's name
  Color pitch;    // the line under it
  Color ink;      // "Sign in"
  Color field;    // the login field's box
  Color typed;    // what the player types
  Color hint;     // the placeholder
  Color error;    // the wrong-name notice
  Color button;   // the sign-in button
  Color caption;  // its caption
};

// An app's sign-in screen over its whole view ("RegisterScreen"): the app's name and a line about
// it, the login field, the wrong-name notice under it (hidden) and the sign-in button. Typing
// calls "RegisterFieldDown" on `app`, the button calls `operation`. Returns the screen with its
// field, its notice and the loader of the window the view is in.
RegistrationScreen SignInScreen(Ui view, const LocalText& title, const LocalText& pitch, const SignInLook& look,
                                const LocalText& button, SceneObject& app, std::string operation);

}  // namespace desktop
}  // namespace fl
