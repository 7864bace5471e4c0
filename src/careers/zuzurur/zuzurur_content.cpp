/*
 * Keeps the channel's videos in four parallel vectors and in the preferences. Start replays the
 * stored entries through Append; AddContent uses the same Append and then writes the count and
 * every entry back. Append grows all four vectors by one even when no row could be made, so index
 * i stays the same video everywhere and a video without a row is still counted and stored.
 */
#include "careers/zuzurur/zuzurur_content.h"

#include "careers/zuzurur/zuzurur_unit.h"
#include "kit/pref_keys.h"
#include "kit/services/player_stats.h"
#include "kit/show.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"

namespace fl {
namespace {

constexpr int kZuzUrurExpPerVideo = 5;

}  // namespace

void ZuzUrurContent::Start() {
  const PrefStore& store = Prefs();
  const int count =
      keys::ReadListCount(store, keys::ZuzUrurCount, {keys::ZuzUrurViewsPrefix, keys::ZuzUrurNamesPrefix});
  for (int i = 0; i < count; ++i) {
    Append(keys::ReadInt(store, keys::IndexedKey(keys::ZuzUrurViewsPrefix, i), 0),
           keys::ReadString(store, keys::IndexedKey(keys::ZuzUrurNamesPrefix, i)));
  }
  SetShown(EmptyScreen, count <= 0);
}

void ZuzUrurContent::AddContent(int _VideoViews, std::string _VideoName) {
  Append(_VideoViews, std::move(_VideoName));
  PrefStore& store = Prefs();
  store.SetInt(keys::ZuzUrurCount, VideoCount());
  for (size_t i = 0; i < contentViews.size(); ++i) {
    store.SetInt(keys::IndexedKey(keys::ZuzUrurViewsPrefix, static_cast<int>(i)), contentViews[i]);
    store.SetString(keys::IndexedKey(keys::ZuzUrurNamesPrefix, static_cast<int>(i)), contentNames[i]);
  }
  // Reached only by a newly published video; those loaded by Start go through Append alone and
  // bring no experience again.
  if (PlayerStats* stats = PlayerStats::Instance()) stats->SetExp(kZuzUrurExpPerVideo);
}

// The row is named by its place in the list, never after the video.
void ZuzUrurContent::Append(int views, std::string name) {
  SceneObject* item = nullptr;
  if (contentParent) {
    item = world().Instantiate(kItemTemplate, *contentParent);
    if (item) {
      item->SetLocalScale({1, 1, 1});
      // The count is read before the new row is added, so the first row is NTVideo0.
      item->SetName(std::string(kItemTemplate) + std::to_string(contentItems.size()));
      if (ZuzUrurUnit* unit = item->GetComponent<ZuzUrurUnit>()) unit->SetContentStat(views, name);
    }
  }
  _objects.push_back(static_cast<int>(_objects.size()));
  // This can be null, so code that walks contentItems has to check each entry.
  contentItems.push_back(item);
  contentViews.push_back(views);
  contentNames.push_back(std::move(name));
}

}  // namespace fl

using fl::ZuzUrurContent;

FL_REGISTER(ZuzUrurContent) {
  FL_FIELD(EmptyScreen);
  FL_FIELD(contentParent);
  FL_FIELD(contentItems);
  FL_FIELD(_objects);
  FL_FIELD(contentViews);
  FL_FIELD(contentNames);
}
