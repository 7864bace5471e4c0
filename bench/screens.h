#pragma once
// The screens the benchmarks sit in, brought up through the driver as a player would: the browser
// on a site, kept loading and downloading; a stream of the channel with its first card turned.
#include <initializer_list>
#include <string>
#include <string_view>

#include "careers/streaming/darezido_streaming_process.h"
#include "game_session.h"

namespace fl::bench {

inline const std::string kStreamWindow = "DarEzidoWindow/Content/";
inline const std::string kStreamScreen = kStreamWindow + "StreamingScreen/";
inline const std::string kDownload = "Site_darezido.com/Download";
inline constexpr int kFramesPerSwipe = 61;  // a stream's cards: a little over the second between two swipes

// Seated with the browser open on a site. Returns why it did not come up, or "".
inline std::string SitAtTheBrowser(GameSession& game) {
  if (std::string error = SitAndOpen(game, "BrowserIcon", "BrowserWindow"); !error.empty()) return error;
  game.Do("type HeadField darezido.com");
  game.Do("click GoButton");
  game.Do("step 1.3");
  return game.Do("active Site_darezido.com") == "true" ? "" : "the site did not load";
}

// Keeps a page loading and the app downloading.
inline void KeepBrowserBusy(GameSession& game) {
  if (game.Do("get ForwardSlider:Slider.value") == "0.0") game.Do("call Browser.ForwardSite");
  if (game.Do("active " + kDownload + "/DownloadingButton") != "true") {
    game.Do("call " + kDownload + ":BrowserAppDownloader.StopDownload");
    game.Do("call " + kDownload + ":BrowserAppDownloader.Download");
  }
}

inline DarEzidoStreamingProcess* StreamProcess(GameSession& game) {
  return game.world().FindObjectOfType<DarEzidoStreamingProcess>(true);
}

// The preferences a stream of a hundred cards starts from: the channel's app installed and signed
// into, its lessons read.
inline const std::initializer_list<std::string_view> kStreamSetup = {
    "setpref FirstMessage string readed",  "setpref 0 string readed",       "setpref 2Watch_Downloaded string true",
    "setpref 2WatchRegister string Login", "setpref HowToPlay string true", "setpref StreamCount int 151"};

// Seated with the channel open (an opening that rolled a crash or a hacker is put away and tried
// again), a stream started and its card turned over. Returns why not, or "".
inline std::string StartStream(GameSession& game) {
  if (std::string error = SitAndOpen(game, "DarEzidoLauncherIcon", "DarEzidoWindow"); !error.empty()) return error;
  game.Do("set Needs.Positive 100");
  if (game.Do("click " + kStreamWindow + "ChannelBody/ChannelPages/CategoriesPage/CategoryTiles/JustChatting") !=
      "ok") {
    return "the category could not be chosen";
  }
  game.Do("click " + kStreamScreen + "STARTSCREEN/GoLive");
  if (game.Do("click " + kStreamScreen + "CardGameScreen/Card") != "ok") return "the card could not be turned";
  game.Do("step 1");
  DarEzidoStreamingProcess* process = StreamProcess(game);
  return process && process->MaxCardCount == 100 ? "" : "the stream is not a hundred cards long";
}

}  // namespace fl::bench
