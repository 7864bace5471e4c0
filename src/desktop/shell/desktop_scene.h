#pragma once
// What the desktop's screens share beyond the kit's desktop look: its layer, its launcher icons,
// its app windows with their title bars and loading overlays, and text fields.
#include <string>
#include <string_view>

#include "kit/builder.h"
#include "kit/desktop_apps.h"
#include "kit/looks/desktop_look.h"

namespace fl {

class InputField;

namespace desktop {

inline constexpr int kDesktopLayer = 12;  // over the heads-up display, under the phone

// A launcher icon with its name under it; it carries the AppOpenNClose of its window.
Ui LauncherIcon(Ui icons, std::string name, int slot, std::string_view sprite, const LocalText& caption);

// An app window opened by a launcher icon: its title bar (icon, title, close button) over a
// content area, which is returned, and a loading overlay above both. The window starts closed.
Ui AppWindow(Ui windows, SceneObject& launcher, std::string name, const LocalText& title, std::string_view icon,
             const Color& accent);

// A text field with a placeholder, as the browser's address bar and search field.
InputField& TextField(Ui field, const LocalText& placeholder, const TextStyle& text);

}  // namespace desktop
}  // namespace fl
