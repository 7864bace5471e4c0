#pragma once
#include <string_view>

namespace fl {

// Web pages open in the player's browser only where there is one to show them (the window); a
// headless run only logs the request. Only http and https links are opened.
void EnableExternalUrls(bool enabled);
bool OpenExternalUrl(std::string_view link);

}  // namespace fl
