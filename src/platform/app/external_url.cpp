#include "platform/app/external_url.h"

#include "platform/libs/detail/sdl.h"

#include <string>

#include "platform/core/log.h"

namespace fl {
namespace {

bool gEnabled = false;

bool IsWebLink(std::string_view link) { return link.starts_with("https://") || link.starts_with("http://"); }

}  // namespace

void EnableExternalUrls(bool enabled) { gEnabled = enabled; }

bool OpenExternalUrl(std::string_view link) {
  if (!IsWebLink(link)) {
    Log("Not a web link, not opened: " + std::string(link));
    return false;
  }
  if (!gEnabled) {
    Log("No browser to open " + std::string(link));
    return false;
  }
  if (const std::string why = SdlProblem(); !why.empty()) {
    Log("No browser to open " + std::string(link) + ": " + why);
    return false;
  }
  // SDL hands the link to the desktop's opener as one argument, never through a shell.
  return SDL_OpenURL(std::string(link).c_str()) == 0;
}

}  // namespace fl
