/*
 * Turns an address into one visible page. The bar, the home button and the links all end in
 * StartLoad, which restarts the slider and runs ForwardLoad; when the slider is full, ShowPage
 * looks the address up in WebURLs and picks a site, the home page or the error page.
 */
#include "desktop/browser/browser.h"

#include <algorithm>
#include <cctype>

#include "kit/show.h"
#include "platform/core/reflection.h"
#include "platform/core/time.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"

namespace fl {
namespace {

std::string Lowered(std::string text) {
  // The character goes through unsigned char because tolower is undefined for negative values
  // other than EOF.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

void Browser::OnEnable() {
  for (SceneObject* page : WebSiteScreens) Hide(page);
  Hide(ErrorScreen);
  Show(HomeScreen);
  ClearFields();
}

void Browser::ForwardSite() { StartLoad(HeadField ? HeadField->text() : std::string()); }

void Browser::Home() {
  StartLoad(kHome);
  ClearFields();
}

void Browser::StartLoad(std::string url) {
  // Otherwise two loads would push the same slider and the older page could still come up.
  if (load_) StopRoutine(load_);
  if (ForwardSlider) ForwardSlider->SetValue(ForwardSlider->minValue());
  load_ = StartRoutine(ForwardLoad(std::move(url)));
}

void Browser::OnChangedValueHomeField() {
  // The home page's search button runs ForwardSite, which reads only HeadField, hence the copy.
  if (HeadField && HomeField) HeadField->SetText(HomeField->text());
}

void Browser::GoTo(std::string _url) {
  if (HeadField) HeadField->SetText(_url);
  ForwardSite();
}

// Loads on real time, so a page comes up while the game stands still. The address bar says the
// page that comes up.
Routine Browser::ForwardLoad(std::string _url) {
  // Without a slider there is no wait, and the page comes up at once.
  while (ForwardSlider && ForwardSlider->value() < ForwardSlider->maxValue()) {
    ForwardSlider->SetValue(ForwardSlider->value() + time().unscaledDeltaTime);
    co_await WaitFrame();
  }
  if (ForwardSlider) ForwardSlider->SetValue(ForwardSlider->minValue());
  load_ = {};
  ShowPage(_url);
  if (HeadField) HeadField->SetTextWithoutNotify(_url == kHome ? std::string() : _url);
}

void Browser::ShowPage(const std::string& url) {
  const std::string lowered = Lowered(url);
  for (size_t i = 0; i < WebSiteScreens.size(); ++i) {
    Hide(WebSiteScreens[i]);
    if (i < WebURLs.size() && WebURLs[i] == lowered) Show(WebSiteScreens[i]);
  }
  const bool listed = std::find(WebURLs.begin(), WebURLs.end(), lowered) != WebURLs.end();
  SetShown(ErrorScreen, !listed);
  // Compared before lowering: "Home" matches, "home" is looked up as a site.
  if (url == kHome) {
    Show(HomeScreen);
    Hide(ErrorScreen);
  } else {
    Hide(HomeScreen);
  }
}

void Browser::ClearFields() {
  if (HeadField) HeadField->SetText("");
  if (HomeField) HomeField->SetText("");
}

}  // namespace fl

using fl::Browser;

FL_REGISTER(Browser) {
  FL_FIELD(HeadField);
  FL_FIELD(HomeField);
  FL_FIELD(ForwardSlider);
  FL_FIELD(HomeScreen);
  FL_FIELD(ErrorScreen);
  FL_FIELD(WebURLs);
  FL_FIELD(WebSiteScreens);
  FL_OP(ForwardSite);
  FL_OP(Home);
  FL_OP(OnChangedValueHomeField);
  FL_OP(GoTo);
}
