#pragma once
// The channel's videos: one row per published video under the list, in publishing order, each
// video's views and name kept under its index in the store. It loads on the first frame of the
// game, whether the window has been opened or not, so the channel counts its videos from the start.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace fl {

class ZuzUrurContent : public Component {
 public:
  // The list item every video gets.
  static constexpr std::string_view kItemTemplate = "NTVideo";

  SceneObject* EmptyScreen = nullptr;
  SceneObject* contentParent = nullptr;
  std::vector<SceneObject*> contentItems;
  std::vector<int> _objects;  // one entry per video: their count is the channel's video count
  std::vector<int> contentViews;
  std::vector<std::string> contentNames;

  void Start() override;
  void AddContent(int _VideoViews, std::string _VideoName);
  int VideoCount() const { return static_cast<int>(_objects.size()); }

 private:
  void Append(int views, std::string name);
};

}  // namespace fl
