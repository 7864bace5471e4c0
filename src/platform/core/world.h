#pragma once
// The world: every loaded object, the scenes, the clocks and the frame loop.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/routine.h"
#include "platform/core/time.h"
#include "platform/core/tween.h"

namespace fl {

// The moments of a frame at which the engine's systems run, in frame order.
enum class Phase {
  Input,    // devices read, actions performed and cancelled
  Pointer,  // UI pointer events
  Physics,  // movement resolved, trigger entries delivered
  Draw,     // the frame is drawn
  Audio,    // sources advance and mix
  Commit,   // the preference writes of the frame are committed
};

struct SceneLoad {
  std::string scene;
  bool isDone = false;
  bool failed = false;
};

using SceneBuilder = std::function<void(World&)>;
using TemplateBuilder = std::function<SceneObject&(SceneObject& parent)>;

void RegisterScene(std::string name, SceneBuilder build);
void RegisterTemplate(std::string name, TemplateBuilder build);
bool SceneExists(std::string_view name);

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world the game runs in (the most recently made one that is still alive).
  static World& Current();
  static World* CurrentOrNull();
  // How many components have been made, in every world: what a cached search result lasts until.
  static uint64_t ComponentsMade();

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  TweenSystem& tweens() { return tweens_; }
  WallClock& wallClock() { return wallClock_; }
  uint64_t WallTicks() const { return wallClock_.Now(time_.realtimeSinceStartup); }

  // Objects. New roots belong to the current scene.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  void Destroy(SceneObject& object);   // at the end of the frame
  void Destroy(Component& component);  // at the end of the frame
  void DestroyImmediate(SceneObject& object);
  void DontDestroyOnLoad(SceneObject& object);  // its root survives scene loads
  std::vector<SceneObject*> Roots() const;      // persistent first, then the scene's
  // Whether the object is one of this world's and not yet freed (a pointer kept by a binding
  // may outlive its object).
  bool Holds(const SceneObject* object) const { return live_.count(object) > 0; }
  std::vector<SceneObject*> FindAll(std::string_view name) const;
  // A path from a root ("A/B/C"), or a name unique among the loaded objects.
  SceneObject* Find(std::string_view pathOrName, std::string* error = nullptr) const;
  const std::vector<Component*>& AllComponents() const { return components_; }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  // How many times the world has been searched whole (FindAll, Find by name, FindObjectOfType
  // and FindObjectsOfType). A frame makes none: what it needs to find every frame keeps a list
  // that its members join and leave.
  uint64_t sceneScans() const { return sceneScans_; }
  // How many objects have been freed so far: a pointer to an object kept from before a change of
  // this count may point at nothing.
  uint64_t objectsFreed() const { return objectsFreed_; }

  // The topmost objects whose pose changed since the last call: everything at or below them may
  // stand elsewhere now. The collision world reads them to move only the colliders that moved.
  void TakeMovedObjects(std::vector<SceneObject*>& out);

  // Building: activation calls wait until the outermost build ends, so builders can create
  // objects and wire their fields before any Awake runs.
  void BeginBuild();
  void EndBuild();
  template <class F>
  void Build(F&& f) {
    BeginBuild();
    f();
    EndBuild();
  }
  SceneObject* Instantiate(std::string_view templateName, SceneObject& parent);

  // Scenes. A load replaces the current scene at the start of the next frame.
  const std::string& sceneName() const { return sceneName_; }
  bool LoadScene(std::string_view name);
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
  // Replaces the current scene at once (start of a run).
  bool LoadSceneNow(std::string_view name);

  // Engine systems run at their phase of each frame.
  void AddSystem(Phase phase, std::string name, std::function<void(World&)> run);
  void RemoveSystem(std::string_view name);

  // One frame of realDelta real seconds (game time: times the time scale).
  void Frame(double realDelta);
  // Leaves everything as quitting does: every object deactivated and destroyed, then the
  // Commit systems run once more.
  void Shutdown();
  void Quit() { quitRequested_ = true; }
  void CancelQuit() { quitRequested_ = false; }
  // Tells every active, enabled component that the game goes to the background or comes back
  // (Component::OnApplicationPause), in the order they were made.
  void ApplicationPause(bool paused);
  bool quitRequested() const { return quitRequested_; }

  // Called by objects and components.
  void OnComponentAttached(Component& c);
  void ListMoved(SceneObject& o);
  void UnlistMoved(SceneObject& o);
  void OnObjectFreed(const SceneObject& o);
  void OnActivated(SceneObject& o);
  void OnDeactivated(SceneObject& o);
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c);
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopRoutines(const Component& owner);
  size_t RoutineCount() const;
  void Invoke(Component& owner, std::string_view operation, float delay);
  void CancelInvoke(const Component& owner, std::string_view operation);
  bool IsInvoking(const Component& owner, std::string_view operation) const;
  bool building() const { return buildDepth_ > 0; }
  std::vector<std::unique_ptr<SceneObject>>& OwnerListOf(SceneObject& root);

 private:
  struct RoutineEntry {
    uint64_t id;
    Component* owner;
    Routine::Handle handle;
    bool dead = false;
  };
  struct Invocation {
    Component* owner;
    std::string operation;
    double at;
    uint64_t frame;
  };
  struct System {
    Phase phase;
    std::string name;
    std::function<void(World&)> run;
  };

  void RunSystems(Phase phase);
  void RunStarts();
  void RunUpdates(bool late);
  void RunRoutines();
  void RunInvocations();
  void FlushDestroyed();
  void ApplyPendingLoad();
  void ReplaceScene(const std::string& name);
  void DestroyNow(SceneObject& object);
  void ForgetComponent(Component& c);
  void CompactComponents();
  bool ResumeRoutine(RoutineEntry& entry);
  void EndRoutine(RoutineEntry& entry);

  Time time_;
  Random random_;
  TweenSystem tweens_;
  WallClock wallClock_;
  std::vector<std::unique_ptr<SceneObject>> persistent_;
  std::vector<std::unique_ptr<SceneObject>> sceneRoots_;
  std::vector<Component*> components_;  // creation order; null once destroyed
  bool componentsHaveHoles_ = false;
  std::vector<SceneObject*> moved_;  // null where a listed object has gone
  std::unordered_set<const SceneObject*> live_;
  mutable uint64_t sceneScans_ = 0;
  uint64_t objectsFreed_ = 0;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> pendingActivation_;
  std::vector<SceneObject*> pendingDestroy_;
  std::vector<Component*> pendingComponentDestroy_;
  std::vector<RoutineEntry> routines_;
  uint64_t nextRoutineId_ = 1;
  uint64_t runningRoutine_ = 0;
  std::vector<Invocation> invocations_;
  std::vector<System> systems_;
  std::string sceneName_;
  std::string pendingScene_;
  std::shared_ptr<SceneLoad> pendingLoad_;
  int buildDepth_ = 0;
  bool quitRequested_ = false;
  bool shuttingDown_ = false;
  World* previousCurrent_ = nullptr;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  ++sceneScans_;
  T* inactive = nullptr;
  for (Component* c : components_) {
    if (!c || c->destroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c)) {
      if (c->object().activeInHierarchy()) return t;
      if (!inactive) inactive = t;
    }
  }
  return includeInactive ? inactive : nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  ++sceneScans_;
  std::vector<T*> out;
  for (Component* c : components_) {
    if (!c || c->destroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || c->object().activeInHierarchy())) {
      out.push_back(t);
    }
  }
  return out;
}

// Manager accessor: `Needs::Instance()` returns the cached live instance, or finds the one live
// instance, caches it and returns it. The cache is cleared when that instance is destroyed. A
// search that found none is not made again until some component has been made since, or another
// world is current: a scene without the manager is not searched on every call.
template <class T>
class Manager {
 public:
  static T* Instance() {
    if (!cached_) {
      World* w = World::CurrentOrNull();
      const uint64_t made = World::ComponentsMade();
      if (w && (w != missedIn_ || made != missedAt_)) {
        cached_ = w->FindObjectOfType<T>(true);
        missedIn_ = cached_ ? nullptr : w;
        missedAt_ = made;
      }
    }
    return cached_;
  }

 protected:
  Manager() = default;
  ~Manager() {
    if (cached_ == static_cast<T*>(this)) cached_ = nullptr;
  }

 private:
  static inline T* cached_ = nullptr;
  static inline const World* missedIn_ = nullptr;
  static inline uint64_t missedAt_ = 0;
};

}  // namespace fl
