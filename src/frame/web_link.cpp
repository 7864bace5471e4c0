/*
 * Hands a link to a replaceable opener and reports whether it was taken; an empty link is refused
 * without a log line, and an empty opener only logs the request.
 */
#include "frame/web_link.h"

#include <string>

#include "platform/app/external_url.h"
#include "platform/core/log.h"

namespace fl {
namespace {

UrlOpener& Opener() {
  static UrlOpener opener = OpenExternalUrl;
  return opener;
}

}  // namespace

void SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }

bool OpenWebLink(std::string_view link) {
  if (link.empty()) return false;
  if (!Opener()) {
    Log("No browser to open " + std::string(link));
    return false;
  }
  if (Opener()(link)) return true;
  Log("The browser could not open " + std::string(link));
  return false;
}

}  // namespace fl
