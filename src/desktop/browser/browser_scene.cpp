// The browser window: its address bar and load bar over the home page, the error page and the
// sites of the in-game web, five of which offer an app for the desktop.
#include <array>
#include <string>

#include "content/desktop_strings.h"
#include "content/web_strings.h"
#include "desktop/browser/browser.h"
#include "desktop/browser/browser_app_download.h"
#include "desktop/browser/browser_app_downloader.h"
#include "desktop/desktop_module.h"
#include "desktop/shell/desktop_scene.h"
#include "kit/desktop_apps.h"
#include "kit/pref_keys.h"
#include "kit/scene_parts.h"
#include "kit/text_styles.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"

namespace fl {
namespace desktop {
namespace {

constexpr float kLoadSeconds = 1.2f;      // real seconds for a page
constexpr float kDownloadSeconds = 4.0f;  // real seconds for an app
constexpr float kToolbarHeight = 84;
constexpr Color kBrowserAccent = Color::FromBytes(47, 128, 237);
constexpr Color kToolbar = Color::FromBytes(226, 230, 238);

// A site of the web; those that offer an app name its icon and its download flag.
struct SiteEntry {
  // An entry only borrows its site, icon and flag, so what they refer to must outlive the table.
  const text::WebSite* site;
  Color accent;
  std::string_view icon;
  std::string_view flag;
};

// The apps' sites, from the app table, then the sites that offer none.
const std::array<SiteEntry, kDesktopApps.size() + 3> kSites = [] {
  // The 3 counts the sites written out by hand below. A fourth one without a larger size would
  // write past the end, and one fewer would leave an entry with a null site, which BuildHome
  // dereferences.
  std::array<SiteEntry, kDesktopApps.size() + 3> sites{};
  size_t i = 0;
  for (const DesktopApp* app : kDesktopApps) sites[i++] = {app->site, app->accent, app->icon, app->downloaded};
  // The empty icon and flag mark a site without an app: BuildSite then leaves out the logo and the
  // download group.
  sites[i++] = {&text::kNewsSite, Color::FromBytes(60, 64, 76), {}, {}};
  sites[i++] = {&text::kWeatherSite, Color::FromBytes(40, 160, 210), {}, {}};
  sites[i++] = {&text::kForumSite, Color::FromBytes(90, 140, 70), {}, {}};
  return sites;
}();

// An address is typed the same way in either language, so both halves hold the same text.
LocalText Address(const text::WebSite& site) { return {site.address, site.address}; }

void BuildToolbar(Ui content, Browser& browser) {
  Ui bar = content.Child("Toolbar").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, kToolbarHeight).Box(kToolbar);
  bar.Child("HomeButton")
      .Anchor(0, 0.5f)
      .At(20, 0)
      .Size(76, 72)
      .Button(kBrowserAccent)
      .Caption(text::BrowserHome, style::kSubheadingLarge.In(kWhite))
      .Calls(browser, &Browser::Home);
  // The home button takes 20 + 76 = 96 units on the left and the Go button 20 + 140 = 160 on the
  // right, so the middle of the space between them lies at (96 - 160) / 2 = -32.
  browser.HeadField = &TextField(bar.Child("HeadField").Anchor(0.5f, 0.5f).At(-32, 0).Size(1090, 72),
                                 text::AddressPlaceholder, style::kBodyLarge);
  bar.Child("GoButton")
      .Anchor(1, 0.5f)
      .At(-20, 0)
      .Size(140, 72)
      .Button(kBrowserAccent)
      .Caption(text::BrowserGo, style::kBodyLarge.Bold().In(kWhite))
      .Calls(browser, &Browser::ForwardSite);
  // Hangs directly under the toolbar, 84 units down. Its height of 6 is counted again where
  // BuildBrowser sizes the pages.
  Ui load = content.Child("LoadBar").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).At(0, -kToolbarHeight).Size(0, 6);
  browser.ForwardSlider = &ProgressBar(load, "ForwardSlider", kBrowserAccent, kLoadSeconds);
  browser.ForwardSlider->object().EnsureRect();
  Ui(browser.ForwardSlider->object()).Stretch();
}

Ui Page(Ui pages, std::string name) {
  Ui page = pages.Child(std::move(name)).Stretch();
  // Pages are built hidden and shown later by Browser; BuildHome turns its own page back on.
  page.Active(false);
  return page;
}

void BuildHome(Ui pages, Browser& browser) {
  Ui home = Page(pages, "HomeScreen");
  home.Active(true);
  home.Child("Title").Anchor(0.5f, 1).At(0, -60).Size(800, 110).Text(text::HomeTitle,
                                                                     style::kPoster.In(kBrowserAccent));
  browser.HomeField = &TextField(home.Child("HomeField").Anchor(0.5f, 1).At(-90, -210).Size(760, 72),
                                 text::HomeSearchPlaceholder, style::kButton.Regular());
  // The handler is bound by its registered name, which the compiler does not check, so renaming it
  // means changing the FL_OP line in browser.cpp and this string together.
  browser.HomeField->onValueChanged.AddBinding(browser.object(), "OnChangedValueHomeField");
  home.Child("SearchButton")
      .Anchor(0.5f, 1)
      .At(400, -210)
      .Size(160, 72)
      .Button(kBrowserAccent)
      .Caption(text::HomeSearch, style::kBodyLarge.Bold().In(kWhite))
      .Calls(browser, &Browser::ForwardSite);
  home.Child("Bookmarks")
      .Anchor(0.5f, 1)
      .At(0, -320)
      .Size(900, 44)
      .Text(text::HomeBookmarks, style::kBodyLarge.In(kInkDim));
  for (size_t i = 0; i < kSites.size(); ++i) {
    const SiteEntry& entry = kSites[i];
    // Four tiles to a row, 300 units apart, with rows 150 apart. Tile 5 is in column 1 of row 1: x
    // = -450 + 300 = -150 and y = -390 - 150 = -540. The division for y is done on integers, so
    // the row stays whole.
    const float x = -450 + 300 * static_cast<float>(i % 4);
    const float y = -390 - 150 * static_cast<float>(i / 4);
    Ui tile = home.Child("Bookmark" + std::to_string(i)).Anchor(0.5f, 1).Pivot(0.5f, 1).At(x, y).Size(270, 128);
    // The bookmark hands GoTo the same address that BuildSite lists, so it loads the way a typed
    // address does, bar and wait included.
    tile.Button(entry.accent).Calls(browser, &Browser::GoTo, Value(std::string(entry.site->address)));
    // The name takes the upper 55% of the tile and the address the lower 45%, about 70 and 58 of
    // its 128 units.
    tile.Child("Name")
        .Anchors({0, 0.45f}, {1, 1})
        .Size(-16, 0)
        .Text(entry.site->name, style::kBodyLarge.Bold().In(kWhite));
    tile.Child("Address").Anchors({0, 0}, {1, 0.45f}).Size(-16, 0).Text(Address(*entry.site), style::kSmall.In(kWhite));
  }
  browser.HomeScreen = &home.object();
}

void BuildError(Ui pages, Browser& browser) {
  Ui error = Page(pages, "ErrorScreen");
  error.Child("Face").Anchor(0.5f, 1).At(0, -120).Size(200, 160).Text(text::CrashFace, style::kHugePlus.In(kInkDim));
  error.Child("Title").Anchor(0.5f, 1).At(0, -320).Size(1100, 70).Text(text::ErrorTitle, style::kTitle.In(kInk));
  error.Child("Hint").Anchor(0.5f, 1).At(0, -400).Size(1100, 50).Text(text::ErrorHint, style::kBodyLarge.In(kInkDim));
  // The error page is kept apart from WebSiteScreens, since it has no address and is shown when
  // the lookup finds none.
  browser.ErrorScreen = &error.object();
}

// Builds the three states of the group, of which one shows at a time: the button, the running bar
// and the finished text. The record may be null; the bar then still runs to its end, but no flag
// is stored.
void BuildDownloads(Ui page, const SiteEntry& entry, BrowserAppDownload* record) {
  Ui group = page.Child("Download").Anchor(0.5f, 0).At(0, 90).Size(760, 120);
  // The flag's name is given in the setup callback because the component's OnEnable reads it to
  // choose the state to show.
  BrowserAppDownloader& downloader = group.Add<BrowserAppDownloader>([&](BrowserAppDownloader& d) {
    d._Downloaded = record;
    d.AppName = std::string(entry.flag);
  });
  const TextStyle onButton = style::kButtonLarge.In(kWhite);
  Ui button = group.Child("DownloadButton").Anchor(0.5f, 0.5f).Size(420, 96).Button(entry.accent);
  button.Caption(text::Download, onButton).Calls(downloader, &BrowserAppDownloader::Download);
  Ui running = group.Child("DownloadingButton").Stretch();
  running.Child("Caption").Anchor(0.5f, 1).At(-80, 0).Size(560, 44).Text(text::Downloading,
                                                                         style::kBodyLarge.Left().In(kInk));
  Ui bar = running.Child("Bar").Anchor(0.5f, 0).At(-80, 24).Size(560, 26);
  // The bar's range is in seconds and each frame adds its real duration, so 4 seconds take about
  // 240 frames at 60 frames a second.
  downloader.DownloadingSlider = &ProgressBar(bar, "DownloadingSlider", entry.accent, kDownloadSeconds);
  Ui(downloader.DownloadingSlider->object()).Stretch();
  running.Child("CancelDownload")
      .Anchor(1, 0)
      .At(-70, 10)
      .Size(140, 60)
      .Button(palette::kDanger)
      .Caption(text::CancelDownload, style::kBody.Bold().In(kWhite))
      .Calls(downloader, &BrowserAppDownloader::StopDownload);
  // Only the button is left on here; OnEnable switches to the finished text if the flag is already
  // stored.
  running.Active(false);
  Ui done = group.Child("DownloadedButton").Stretch();
  done.Text(text::Downloaded, style::kButton.In(entry.accent));
  done.Active(false);
  // The states are wired last, once they exist. The page is still hidden at this point, so they
  // are in place before the player can press anything.
  downloader.DownloadButton = &button.object();
  downloader.DownloadingButton = &running.object();
  downloader.DownloadedButton = &done.object();
}

void BuildSite(Ui pages, const SiteEntry& entry, Browser& browser, BrowserAppDownload* record) {
  const text::WebSite& site = *entry.site;
  Ui page = Page(pages, "Site_" + std::string(site.address));
  Ui header = page.Child("Header").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, 130).Box(entry.accent);
  if (!entry.icon.empty()) header.Child("Logo").Anchor(0, 0.5f).At(90, 0).Size(96, 96).Icon(entry.icon);
  header.Child("Name").Anchors({0, 0}, {1, 1}).Size(-400, 0).Text(site.name, style::kBannerPlus.In(kWhite));
  page.Child("Headline")
      .Anchors({0, 1}, {1, 1})
      .Pivot(0.5f, 1)
      .At(0, -170)
      .Size(-160, 70)
      .Text(site.headline, style::kHeadingLarge.In(kInk));
  page.Child("Body")
      .Anchors({0, 1}, {1, 1})
      .Pivot(0.5f, 1)
      .At(0, -260)
      .Size(-200, 260)
      .Text(site.body, style::kBodyLarge.Top().In(kInkDim));
  if (!entry.flag.empty()) BuildDownloads(page, entry, record);
  // The address and its page must be added as a pair, because ShowPage matches them by index. It
  // lowers the requested address but not this one, so a capital letter in the site's table would
  // make the page unreachable.
  browser.WebURLs.emplace_back(site.address);
  browser.WebSiteScreens.push_back(&page.object());
}

void BuildBrowser(SceneParts& parts) {
  SceneObject* icon = parts.Get(key::kBrowserIcon);
  SceneObject* windows = parts.Get(key::kDesktopWindows);
  if (!icon || !windows) return;
  // BuildApps puts this record among the parts, so it has to run before this function for finished
  // downloads to be stored.
  BrowserAppDownload* record = parts.GetComponent<BrowserAppDownload>(key::kDownloadedApps);
  Ui content = AppWindow(Ui(*windows), *icon, "BrowserWindow", text::DesktopBrowser, "AppBrowser", kBrowserAccent);
  // Added before the pages, because the builders below store their widgets in it and bind their
  // buttons to it.
  Browser& browser = content.Add<Browser>();
  BuildToolbar(content, browser);
  // Fills the window from the bottom up and stops 84 + 6 = 90 units short of the top, which leaves
  // room for the toolbar and the load bar.
  Ui pages = content.Child("Pages").Anchors({0, 0}, {1, 1}).Pivot(0.5f, 0).Size(0, -(kToolbarHeight + 6));
  BuildHome(pages, browser);
  BuildError(pages, browser);
  // Bookmarks and pages come from the same table, so a site added there gets both.
  for (const SiteEntry& entry : kSites) BuildSite(pages, entry, browser, record);
}

}  // namespace
}  // namespace desktop

const ScenePart kBrowserPart{"browser", desktop::BuildBrowser, nullptr};
}  // namespace fl
