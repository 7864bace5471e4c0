#pragma once
// The clips of the short-clip app, in the order they were published: one list item per clip,
// made from its category's template, and the same list in the store.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "settings/language_manager.h"

namespace fl {

class ScrollRect;

class ZoraRezarUnits : public Component, public LanguageListener {
 public:
  SceneObject* EmptyScreen = nullptr;
  SceneObject* contentParent = nullptr;
  std::vector<SceneObject*> contentItems;
  std::vector<std::string> contentNames;
  std::vector<int> contentViews;
  ScrollRect* scroll = nullptr;  // the list's scroll view, brought to the newest clip

  void Start() override;
  // The views read the way the new language writes numbers.
  void OnLanguageChanged() override;

  void AddContent(std::string _name, int _views);
  int Count() const { return static_cast<int>(contentItems.size()); }

 private:
  // The item of a clip from its category's template, its first label showing the views; nullptr
  // when no template has that name.
  SceneObject* MakeItem(const std::string& name, int views) const;
  void Store() const;
};

}  // namespace fl
