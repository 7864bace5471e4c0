#pragma once
// A site's download button group: download, a progress bar with a cancel control while it runs,
// and a finished state that stays once the app is on the desktop.
#include <string>

#include "platform/core/component.h"

namespace fl {

class BrowserAppDownload;
class SceneObject;
class Slider;

class BrowserAppDownloader : public Component {
 public:
  BrowserAppDownload* _Downloaded = nullptr;
  SceneObject* DownloadButton = nullptr;
  SceneObject* DownloadingButton = nullptr;
  SceneObject* DownloadedButton = nullptr;
  Slider* DownloadingSlider = nullptr;  // its maximum is the download time in real seconds
  std::string AppName;                  // the app's download flag
  bool isDownload = false;

  void OnEnable() override;
  void Download();
  void StopDownload();
  Routine DownloadingProcess();

 private:
  RoutineHandle running_;
};

}  // namespace fl
