#pragma once
// What the desktop's screens share: the look of the desktop, its launcher icons, its app windows
// with their title bars and loading overlays, and progress bars.
#include <string>
#include <string_view>

#include "kit/app_registration.h"
#include "kit/builder.h"

namespace fl {

class InputField;
class Slider;

namespace desktop {

inline constexpr int kDesktopLayer = 12;  // over the heads-up display, under the phone
inline constexpr float kTaskbarHeight = 84;
inline constexpr float kTitleBarHeight = 76;

inline constexpr Color kWindowBody = Color::FromBytes(246, 247, 250);
inline constexpr Color kInk = Color::FromBytes(32, 36, 46);
inline constexpr Color kInkDim = Color::FromBytes(104, 112, 128);
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kFieldFrame = Color::FromBytes(206, 211, 222);

// Where a launcher icon stands on the desktop, counted down the columns from the top left.
enum IconSlot : int {
  kBrowserSlot,
  kUpgradeSlot,
  kWallpapersSlot,
  kDarEzidoSlot,
  kZuzUrurSlot,
  kDadavSlot,
  kZudarudSlot,
  kCasinoSlot,
};

// A launcher icon with its name under it; it carries the AppOpenNClose of its window.
Ui LauncherIcon(Ui icons, std::string name, int slot, std::string_view sprite, const LocalText& caption);

// An app window opened by a launcher icon: its title bar (icon, title, close button) over a
// content area, which is returned, and a loading overlay above both. The window starts closed.
Ui AppWindow(Ui windows, SceneObject& launcher, std::string name, const LocalText& title, std::string_view icon,
             const Color& accent);

// A bar that the game fills: a slider the player cannot drag, from 0 to `maximum`.
Slider& ProgressBar(Ui parent, std::string name, const Color& fill, float maximum);

// A text field with a placeholder, as the browser's address bar and search field.
InputField& TextField(Ui field, const LocalText& placeholder, float textSize);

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
