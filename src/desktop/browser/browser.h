#pragma once
// The browser: an address bar over the home page, the sites of the in-game web and an error page.
// An address is only ever compared with the list of the sites; nothing leaves the game.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace fl {

class InputField;
class SceneObject;
class Slider;

class Browser : public Component {
 public:
  // The address that leads back to the home page, letter for letter.
  static constexpr const char* kHome = "Home";

  InputField* HeadField = nullptr;
  InputField* HomeField = nullptr;
  Slider* ForwardSlider = nullptr;  // load progress; its maximum is the load time in real seconds
  SceneObject* HomeScreen = nullptr;
  SceneObject* ErrorScreen = nullptr;
  std::vector<std::string> WebURLs;  // lower case; entry i is the address of page i
  std::vector<SceneObject*> WebSiteScreens;

  void OnEnable() override;
  void ForwardSite();
  void Home();
  void OnChangedValueHomeField();
  // A link on a page: the address goes into the bar and loads.
  void GoTo(std::string _url);
  Routine ForwardLoad(std::string _url);

 private:
  void ClearFields();
  void ShowPage(const std::string& url);
  // One load at a time: the last one asked for replaces any under way.
  void StartLoad(std::string url);
  RoutineHandle load_;
};

}  // namespace fl
