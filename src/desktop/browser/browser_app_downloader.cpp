#include "desktop/browser/browser_app_downloader.h"

#include "desktop/browser/browser_app_download.h"
#include "kit/show.h"
#include "platform/core/reflection.h"
#include "platform/core/time.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/slider.h"

namespace fl {

// A download left behind with the page is gone: the group shows its button again, not a bar
// that no longer moves.
void BrowserAppDownloader::OnEnable() {
  const bool downloaded = Prefs().HasKey(AppName);
  isDownload = false;
  SetShown(DownloadButton, !downloaded);
  Hide(DownloadingButton);
  SetShown(DownloadedButton, downloaded);
}

void BrowserAppDownloader::Download() {
  Hide(DownloadButton);
  Show(DownloadingButton);
  if (DownloadingSlider) DownloadingSlider->SetValue(DownloadingSlider->minValue());
  isDownload = true;
  // A cancelled download's bar stops here, not at its next step, so a new one is not pushed twice.
  StopRoutine(running_);
  running_ = StartRoutine(DownloadingProcess());
}

// On real time: a download goes on while the game stands still.
Routine BrowserAppDownloader::DownloadingProcess() {
  while (isDownload) {
    if (DownloadingSlider) {
      DownloadingSlider->SetValue(DownloadingSlider->value() + time().unscaledDeltaTime);
      if (DownloadingSlider->value() >= DownloadingSlider->maxValue()) {
        isDownload = false;
        Hide(DownloadingButton);
        Show(DownloadedButton);
        if (_Downloaded) _Downloaded->DownloadedAppSave(AppName);
      }
    }
    co_await WaitFrame();
  }
}

void BrowserAppDownloader::StopDownload() {
  Show(DownloadButton);
  Hide(DownloadingButton);
  isDownload = false;
  StopRoutine(running_);
  running_ = {};
}

}  // namespace fl

using fl::BrowserAppDownloader;

FL_REGISTER(BrowserAppDownloader) {
  FL_FIELD(_Downloaded);
  FL_FIELD(DownloadButton);
  FL_FIELD(DownloadingButton);
  FL_FIELD(DownloadedButton);
  FL_FIELD(DownloadingSlider);
  FL_FIELD(AppName);
  FL_FIELD(isDownload);
  FL_OP(Download);
  FL_OP(StopDownload);
}
