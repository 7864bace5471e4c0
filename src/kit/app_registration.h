#pragma once
// The sign-in of the apps that ask for a login name (the streaming platform, the video platform,
// the game store and the music service). The name is the one the player's friend gives in the
// first message; each app keeps its own key, which holds "Login" once the player is in.
#include <string_view>

namespace fl {

class InputField;
class SceneObject;

// The login name, typed in any mix of upper and lower case, whole and without blanks around it.
inline constexpr std::string_view kLoginName = "xsawqq rqlktknn";

// What an app's sign-in screen is made of.
struct RegistrationScreen {
  SceneObject* registerScreen = nullptr;
  InputField* field = nullptr;
  SceneObject* errorReg = nullptr;
  SceneObject* loader = nullptr;
};

// The app's key holds exactly "Login".
bool AppRegistered(std::string_view key);
// As the app's window comes up: its sign-in screen shows until the player has registered.
void ShowRegistrationUnlessRegistered(const RegistrationScreen& screen, std::string_view key);
// The field's text, lower-cased letter by letter (other scripts stay as typed), is the login name.
bool LoginMatches(std::string_view typed);
// A wrong name: the field is emptied and the error shown; nothing is stored.
void RefuseLogin(const RegistrationScreen& screen);
// Whether the screen's field holds the login name; a wrong one is refused.
bool AcceptLogin(const RegistrationScreen& screen);
// A right name: stored under the app's key, the loader shown and the sign-in screen put away.
void CompleteRegistration(const RegistrationScreen& screen, std::string_view key);
// Pressing the field hides the error.
void HideRegistrationError(const RegistrationScreen& screen);

}  // namespace fl
