#pragma once
// Opening a web page in the player's browser. The application installs the platform's opener
// when it has a window; until then (and in headless runs) a request is only logged.
#include <functional>
#include <string_view>

namespace fl {

// Returns whether the browser was asked to open the link.
using UrlOpener = std::function<bool(std::string_view link)>;

void SetUrlOpener(UrlOpener opener);
bool OpenWebLink(std::string_view link);

}  // namespace fl
