/*
 * Keeps the published clips in three parallel vectors, for the list item, the category name and
 * the views, and mirrors the names and views in the preferences. Start rebuilds the vectors from
 * the store, and AddContent appends one clip and writes the whole list back. Both make the item
 * first and add to the vectors only if that worked, so index i is the same clip in all three. A
 * change of language rewrites the labels from the kept numbers.
 */
#include "careers/zorarezar/zorarezar_units.h"

#include "kit/pref_keys.h"
#include "kit/show.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_rect.h"
#include "ui/number_format.h"

namespace fl {
namespace {

void ZoraRezarShowViews(SceneObject* item, int views) {
  if (!item) return;
  if (Label* label = item->GetComponentInChildren<Label>(true)) label->text = FormatN0(static_cast<float>(views));
}

}  // namespace

// The category's name is used directly as the template's name, which is how a stored string turns
// back into an item with the right icon and title.
SceneObject* ZoraRezarUnits::MakeItem(const std::string& name, int views) const {
  if (!contentParent) return nullptr;
  SceneObject* item = world().Instantiate(name, *contentParent);
  if (!item) return nullptr;
  item->SetLocalScale({1, 1, 1});
  ZoraRezarShowViews(item, views);
  return item;
}

// A stored clip whose category has no template can only have been written by a fault: it is
// left out, and the next publish stores the list without it.
void ZoraRezarUnits::Start() {
  const PrefStore& store = Prefs();
  const int count =
      keys::ReadListCount(store, keys::TTcontentCount, {keys::TTcontentNamesPrefix, keys::TTcontentViewsPrefix});
  for (int i = 0; i < count; ++i) {
    const std::string name = keys::ReadString(store, keys::IndexedKey(keys::TTcontentNamesPrefix, i));
    const int views = keys::ReadInt(store, keys::IndexedKey(keys::TTcontentViewsPrefix, i), 0);
    SceneObject* item = MakeItem(name, views);
    // Skipping closes the gap in memory: if the second of three stored clips has no template, the
    // third gets index 1.
    if (!item) {
      Log("ZoraRezar: clip " + std::to_string(i) + " has no category \"" + name + "\"; it is left out");
      continue;
    }
    contentItems.push_back(item);
    contentNames.push_back(name);
    contentViews.push_back(views);
  }
  // Decided by the items made, not by the stored count, so a list whose clips were all left out
  // still shows the notice.
  SetShown(EmptyScreen, contentItems.empty());
}

void ZoraRezarUnits::OnLanguageChanged() {
  for (size_t i = 0; i < contentItems.size(); ++i) ZoraRezarShowViews(contentItems[i], contentViews[i]);
}

void ZoraRezarUnits::AddContent(std::string _name, int _views) {
  SceneObject* item = MakeItem(_name, _views);
  if (!item) {
    Log("ZoraRezar: no list item for a clip of \"" + _name + "\"");
    return;
  }
  contentNames.push_back(std::move(_name));
  contentItems.push_back(item);
  contentViews.push_back(_views);
  // Store takes its count from the items and its entries from the names and views, so all three
  // vectors must have grown before this call.
  Store();
  // Position 0 is the bottom of the list, where the newest clip stands.
  if (scroll) scroll->SetVerticalNormalizedPosition(0);
}

// The count first, then every clip again, so the stored list is always whole.
void ZoraRezarUnits::Store() const {
  PrefStore& store = Prefs();
  store.SetInt(keys::TTcontentCount, Count());
  for (size_t i = 0; i < contentNames.size(); ++i) {
    const int index = static_cast<int>(i);
    store.SetString(keys::IndexedKey(keys::TTcontentNamesPrefix, index), contentNames[i]);
    store.SetInt(keys::IndexedKey(keys::TTcontentViewsPrefix, index), contentViews[i]);
  }
}

}  // namespace fl

using fl::ZoraRezarUnits;

FL_REGISTER(ZoraRezarUnits) {
  FL_FIELD(EmptyScreen);
  FL_FIELD(contentParent);
  FL_FIELD(contentItems);
  FL_FIELD(contentNames);
  FL_FIELD(contentViews);
  FL_FIELD(scroll);
  FL_READ_ONLY(Count);
}
