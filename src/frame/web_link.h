#pragma once
// Opening a web page in the player's browser: the platform's opener unless a test puts its own;
// headless runs only log the request.
#include <functional>
#include <string_view>

namespace fl {

// Returns whether the browser was asked to open the link.
using UrlOpener = std::function<bool(std::string_view link)>;

void SetUrlOpener(UrlOpener opener);
bool OpenWebLink(std::string_view link);

}  // namespace fl
