#pragma once
// Resources found by name (textures, sprites, sound clips): those registered by code first, then
// those a provider makes on first use, which stay cached for the rest of the run. The provider is
// set once at start (the game's generated assets) and asked at most once for a name it does not
// know, so looking up a missing name every frame costs a map lookup, not a generator call.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace fl {

template <class T>
class NamedResources {
 public:
  // Makes the resource of a name nobody registered; nullptr when it does not know the name.
  using Provider = std::function<std::unique_ptr<T>(std::string_view name)>;

  // The registered resource of that name, or nullptr; never asks the provider.
  T* Registered(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
  }

  // Registers a resource under a name not taken yet and returns it; a taken name keeps the one it
  // has, which is returned instead. Nothing (nullptr) registers nothing.
  T* Add(std::string name, std::unique_ptr<T> made) {
    if (T* taken = Registered(name)) return taken;
    if (!made) return nullptr;
    forgotten_.erase(name);
    T* const added = made.get();
    byName_.emplace(std::move(name), std::move(made));
    return added;
  }

  // The registered resource, else the provider's, which is registered on first use.
  T* Find(std::string_view name) {
    if (T* found = Registered(name)) return found;
    if (!provider_ || forgotten_.count(name)) return nullptr;
    std::unique_ptr<T> made = provider_(name);
    if (!made) {
      forgotten_.emplace(name);
      return nullptr;
    }
    return Add(std::string(name), std::move(made));
  }

  // A new provider may know names the old one did not.
  void SetProvider(Provider provider) {
    provider_ = std::move(provider);
    forgotten_.clear();
  }

 private:
  std::map<std::string, std::unique_ptr<T>, std::less<>> byName_;
  std::set<std::string, std::less<>> forgotten_;  // names the provider did not know
  Provider provider_;
};

}  // namespace fl
