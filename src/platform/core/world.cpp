/*
 * Creates, activates, updates and frees objects and their components, one frame at a time. Objects
 * are owned as trees under two root lists, while components_ points at the attached components in
 * creation order without owning them. Requests made during a frame, such as loads, destroys,
 * starts, delayed calls and routines, wait in lists that Frame works through at fixed steps. Scene
 * and template builders must be registered by name before they are asked for, and they run inside
 * a build, which holds back Awake until the outermost one ends. ForgetComponent has to take a
 * component out of the lists before its memory goes.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "platform/core/log.h"
#include "platform/core/reflection.h"

namespace fl {
namespace {

// Top of a stack of worlds: each world keeps the one it covered in previousCurrent_ and puts it
// back when it dies, so worlds have to be destroyed in the reverse order of their making.
World* gCurrent = nullptr;
uint64_t gNextSerial = 1;  // across worlds, so that creation order holds in every list

// Frame times add up with rounding: a wait of 1 s over 60 frames of 1/60 s ends on the 60th.
constexpr double kTimeSlack = 1e-6;

// The table is built on first use, so a registration that runs during static initialization finds
// it ready. std::less<> lets find() take a string_view without making a string.
std::map<std::string, SceneBuilder, std::less<>>& Scenes() {
  static std::map<std::string, SceneBuilder, std::less<>> scenes;
  return scenes;
}

std::map<std::string, TemplateBuilder, std::less<>>& Templates() {
  static std::map<std::string, TemplateBuilder, std::less<>> templates;
  return templates;
}

}  // namespace

// Registering a name again replaces the earlier builder.
void RegisterScene(std::string name, SceneBuilder build) { Scenes()[std::move(name)] = std::move(build); }

void RegisterTemplate(std::string name, TemplateBuilder build) { Templates()[std::move(name)] = std::move(build); }

bool SceneExists(std::string_view name) { return Scenes().find(name) != Scenes().end(); }

// An exception that leaves a routine's body ends here and not at the code that resumed it, so a
// try block around Frame never sees it.
void Routine::promise_type::unhandled_exception() {
  Log("A routine threw; stopping the game");
  std::terminate();
}

// The source is left with a null handle, so exactly one Routine destroys the coroutine frame.
Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Turns a wait length into a deadline on the matching clock: 2 s of game time asked for at time 5
// gives until = 7. The condition is cleared here, so a wait on a condition must set it after this
// call. The clock is that of the current world.
void detail::SuspendOn(Routine::promise_type& p, WaitKind kind, double seconds) {
  const Time& t = World::Current().time();
  p.wait = kind;
  p.suspendedFrame = t.frameCount;
  p.condition = nullptr;
  if (kind == WaitKind::GameSeconds) p.until = t.time + seconds;
  if (kind == WaitKind::RealSeconds) p.until = t.realtimeSinceStartup + seconds;
}

World::World() : previousCurrent_(gCurrent) { gCurrent = this; }

// Coroutine frames are destroyed before the objects, because their locals may refer to components.
World::~World() {
  shuttingDown_ = true;
  for (auto& r : routines_) {
    if (r.handle) r.handle.destroy();
  }
  routines_.clear();
  // Objects go without callbacks: Shutdown() is the orderly way out.
  sceneRoots_.clear();
  // Cleared in the body and not left to member destruction, which would take live_ first: an
  // object that calls OnObjectFreed while dying still needs that set.
  persistent_.clear();
  if (gCurrent == this) gCurrent = previousCurrent_;
}

World& World::Current() {
  if (!gCurrent) {
    std::fprintf(stderr, "no world is running\n");
    std::terminate();
  }
  return *gCurrent;
}

World* World::CurrentOrNull() { return gCurrent; }
// Read it for change, not as an exact count: it starts at 1 and rises by one for each attached
// component.
uint64_t World::ComponentsMade() { return gNextSerial; }

// Whatever is not found among the persistent roots is taken to be a scene root, so pass only an
// object without a parent.
std::vector<std::unique_ptr<SceneObject>>& World::OwnerListOf(SceneObject& root) {
  for (auto& p : persistent_) {
    if (p.get() == &root) return persistent_;
  }
  return sceneRoots_;
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
  auto owned = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& o = *owned;
  live_.insert(&o);
  o.parent_ = parent;
  // Set directly, without activation calls, since a new object has no components to tell yet.
  o.activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
  if (parent) {
    parent->children_.push_back(std::move(owned));
  } else {
    sceneRoots_.push_back(std::move(owned));
  }
  return o;
}

// slot_ is the component's index in components_, which lets ForgetComponent clear the entry
// without a search. Activation comes last because it may run Awake, and that may attach further
// components behind this one.
void World::OnComponentAttached(Component& c) {
  c.serial_ = gNextSerial++;
  c.slot_ = components_.size();
  components_.push_back(&c);
  if (c.object().activeInHierarchy()) ActivateComponent(c);
}

// Awake runs once in a component's life, even if it is disabled; OnEnable runs on each activation
// while enabled_ is set; Start is only queued here. A component activated during the updates of
// frame 10 therefore gets Start in frame 11.
void World::ActivateComponent(Component& c) {
  if (buildDepth_ > 0) {
    pendingActivation_.push_back(&c);
    return;
  }
  if (c.destroyed_) return;
  if (!c.awoken_) {
    // The flag is set before the call, so an activation from inside Awake does not run it a second
    // time. The same holds for enableCalled_ below.
    c.awoken_ = true;
    c.Awake();
    // Awake may have destroyed the component or switched its object off.
    if (c.destroyed_ || !c.object().activeInHierarchy()) return;
  }
  if (c.enabled_ && !c.enableCalled_) {
    c.enableCalled_ = true;
    c.OnEnable();
    if (!c.started_ && !c.pendingStart_) {
      c.pendingStart_ = true;
      pendingStart_.push_back(&c);
    }
  }
}

// OnDisable is paired with OnEnable: a component that was never enabled is not told.
void World::DeactivateComponent(Component& c) {
  if (c.enableCalled_) {
    c.enableCalled_ = false;
    c.OnDisable();
  }
}

void World::OnActivated(SceneObject& o) {
  // Components attached by a callback are activated by OnComponentAttached, so the loop stops at
  // the old count. It goes by index because the list may grow meanwhile.
  const size_t count = o.components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component& c = *o.components_[i];
    if (!o.activeInHierarchy_) break;
    ActivateComponent(c);
  }
}

// Stopped routines do not come back on the next activation. Delayed calls are left alone and still
// fall due while the object is off.
void World::OnDeactivated(SceneObject& o) {
  for (auto& c : o.components_) {
    StopRoutines(*c);
    DeactivateComponent(*c);
  }
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
  // Builds nest: with depth 2 the inner end only lowers it to 1, and the outer one releases the
  // waiting activations. A call without a matching BeginBuild does nothing.
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  std::vector<Component*> pending;
  // Swapped out first, so a build started by one of these Awake calls fills a fresh list and not
  // the one being walked.
  pending.swap(pendingActivation_);
  for (Component* c : pending) {
    if (!c->destroyed_ && c->object().activeInHierarchy()) ActivateComponent(*c);
  }
}

// Returns null for an unknown name. Called inside another build, it returns an object whose Awake
// has not run yet; otherwise Awake has already run if the object is active.
SceneObject* World::Instantiate(std::string_view templateName, SceneObject& parent) {
  auto it = Templates().find(templateName);
  if (it == Templates().end()) {
    Log("No template named " + std::string(templateName));
    return nullptr;
  }
  SceneObject* made = nullptr;
  Build([&] { made = &it->second(parent); });
  return made;
}

// The object is marked at once, but its memory stays until FlushDestroyed, so code still running
// on it this frame can finish. The mark also keeps it from being queued twice.
void World::Destroy(SceneObject& object) {
  if (object.destroyed_) return;
  object.MarkDestroyed();
  pendingDestroy_.push_back(&object);
}

void World::Destroy(Component& component) {
  if (component.destroyed_) return;
  component.destroyed_ = true;
  component.destroyQueued_ = true;
  pendingComponentDestroy_.push_back(&component);
}

// The object is gone when this returns, so the caller must not use it again or be walking the list
// that holds it.
void World::DestroyImmediate(SceneObject& object) {
  object.MarkDestroyed();
  DestroyNow(object);
}

void World::ForgetComponent(Component& c) {
  StopRoutines(c);
  // An empty operation name cancels every delayed call of the component.
  CancelInvoke(c, {});
  if (c.slot_ < components_.size() && components_[c.slot_] == &c) {
    // Set to null and not erased: RunUpdates and ApplicationPause may be walking the list by
    // index, and the other slots must stay true until CompactComponents.
    components_[c.slot_] = nullptr;
    componentsHaveHoles_ = true;
  }
  // Constant time for what a scene's teardown meets: the waiting lists are searched only for a
  // component that is on them.
  if (c.pendingStart_) std::erase(pendingStart_, &c);
  if (buildDepth_ > 0 || !pendingActivation_.empty()) std::erase(pendingActivation_, &c);
  if (c.destroyQueued_) {
    // A typed null, because std::replace needs the old and new value to have the same type.
    Component* const none = nullptr;
    std::replace(pendingComponentDestroy_.begin(), pendingComponentDestroy_.end(), &c, none);
  }
}

void World::OnObjectFreed(const SceneObject& o) { live_.erase(&o); }

// The object must not be listed already: a second entry would overwrite movedSlot_, and
// UnlistMoved could then clear only the later one.
void World::ListMoved(SceneObject& o) {
  o.movedSlot_ = moved_.size();
  moved_.push_back(&o);
}

void World::UnlistMoved(SceneObject& o) {
  // A null entry keeps the slots of the objects listed after it valid.
  moved_[o.movedSlot_] = nullptr;
  o.movedSlot_ = SceneObject::kNotMoved;
}

void World::TakeMovedObjects(std::vector<SceneObject*>& out) {
  out.clear();
  // An object under a moved parent needs no entry of its own: the parent's subtree covers it.
  auto parentMoved = [](const SceneObject& o) {
    for (const SceneObject* p = o.parent_; p; p = p->parent_) {
      if (p->moved()) return true;
    }
    return false;
  };
  for (SceneObject* o : moved_) {
    if (o && !parentMoved(*o)) out.push_back(o);
  }
  // The marks are cleared in a second pass because parentMoved reads them. If A and its child B
  // both moved, clearing A's mark early would put B in the result as well.
  for (SceneObject* o : moved_) {
    if (o) o->movedSlot_ = SceneObject::kNotMoved;
  }
  moved_.clear();
}

// Deactivates, tells OnDestroy and frees an object with its subtree.
void World::DestroyNow(SceneObject& object) {
  // Rises once per call, whatever the size of the subtree, and before anything is freed.
  ++objectsFreed_;
  if (object.activeInHierarchy_) {
    // Deactivation callbacks run as if the object were switched off.
    const bool self = object.activeSelf_;
    object.UpdateActiveInHierarchy(false);
    object.activeSelf_ = self;
  }
  // Visits a parent before its children, and the last child first: A with children B and C goes A,
  // C, B. Memory is freed only after the whole subtree has been told, so an OnDestroy can still
  // reach its parent and children.
  std::vector<SceneObject*> stack{&object};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    for (auto& c : o->components_) {
      // A component that never had Awake gets no OnDestroy either.
      if (c->awoken_) c->OnDestroy();
      ForgetComponent(*c);
    }
    for (auto& child : o->children_) stack.push_back(child.get());
  }
  tweens_.DropOwnersUnder(object);
  std::erase(pendingDestroy_, &object);
  auto& siblings = object.parent_ ? object.parent_->children_ : OwnerListOf(object);
  // From the back: a scene's teardown takes the last root first, so each is found at once.
  auto it = std::find_if(siblings.rbegin(), siblings.rend(), [&](const auto& p) { return p.get() == &object; });
  if (it != siblings.rend()) {
    std::unique_ptr<SceneObject> doomed = std::move(*it);
    // base() of a reverse iterator points one past its element, so the iterator is advanced first:
    // for the last of three, this erases index 2. The object sits in doomed until the scope ends,
    // so its destructor runs when the list is whole again.
    siblings.erase(std::next(it).base());
  }
}

// Called on a child, this keeps the whole tree up to its root. A root that is already persistent
// is not found among the scene's roots, and nothing happens.
void World::DontDestroyOnLoad(SceneObject& object) {
  SceneObject* root = &object;
  while (root->parent_) root = root->parent_;
  auto it = std::find_if(sceneRoots_.begin(), sceneRoots_.end(), [&](const auto& p) { return p.get() == root; });
  if (it == sceneRoots_.end()) return;
  persistent_.push_back(std::move(*it));
  sceneRoots_.erase(it);
}

// A snapshot, safe to keep while roots are added. Objects marked destroyed are left out although
// they are still in the lists.
std::vector<SceneObject*> World::Roots() const {
  std::vector<SceneObject*> out;
  for (const auto& p : persistent_) {
    if (!p->destroyed_) out.push_back(p.get());
  }
  for (const auto& p : sceneRoots_) {
    if (!p->destroyed_) out.push_back(p.get());
  }
  return out;
}

// Returns matches in hierarchy order, parents before children. Roots and children are pushed in
// reverse so that the first one is popped first. A destroyed object hides its whole subtree.
std::vector<SceneObject*> World::FindAll(std::string_view name) const {
  ++sceneScans_;
  std::vector<SceneObject*> out;
  std::vector<SceneObject*> stack;
  const auto roots = Roots();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    if (o->destroyed_) continue;
    if (o->name_ == name) out.push_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  return out;
}

// Succeeds only when exactly one object fits; none or several give null and a reason in error, if
// one was passed.
SceneObject* World::Find(std::string_view pathOrName, std::string* error) const {
  auto fail = [&](std::string why) -> SceneObject* {
    if (error) *error = std::move(why);
    return nullptr;
  };
  if (pathOrName.empty()) return fail("empty object name");
  const size_t slash = pathOrName.find('/');
  if (slash != std::string_view::npos) {
    // "A/B/C" splits into the root name "A" and the path "B/C" below it.
    const std::string_view first = pathOrName.substr(0, slash);
    std::vector<SceneObject*> found;
    for (SceneObject* root : Roots()) {
      if (root->name_ != first) continue;
      if (SceneObject* o = root->FindPath(pathOrName.substr(slash + 1))) found.push_back(o);
    }
    // Searched only when no root leads to an object, so a path from a root wins over the same path
    // deeper down. Several objects may share the first name, as long as just one of them has the
    // rest of the path.
    if (found.empty()) {
      // A path may also start below a root, at a uniquely named object.
      const auto heads = FindAll(first);
      for (SceneObject* head : heads) {
        if (SceneObject* o = head->FindPath(pathOrName.substr(slash + 1))) found.push_back(o);
      }
    }
    if (found.size() == 1) return found[0];
    if (found.empty()) return fail("no object at " + std::string(pathOrName));
    return fail("several objects at " + std::string(pathOrName));
  }
  const auto all = FindAll(pathOrName);
  if (all.size() == 1) return all[0];
  if (all.empty()) return fail("no object named " + std::string(pathOrName));
  return fail("several objects named " + std::string(pathOrName) + "; give a path");
}

bool World::LoadScene(std::string_view name) {
  if (!SceneExists(name)) {
    Log("No scene named " + std::string(name));
    return false;
  }
  // Only the name is kept, and a later request before the next frame replaces it. The running
  // scene lives on until ApplyPendingLoad.
  pendingScene_ = std::string(name);
  return true;
}

// The result is never null: an unknown scene sets failed and leaves isDone false, so a caller that
// waits for isDone alone would wait forever.
std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  load->scene = std::string(name);
  if (!SceneExists(name)) {
    Log("No scene named " + std::string(name) + "; the load cannot finish");
    load->failed = true;
    return load;
  }
  pendingScene_ = load->scene;
  pendingLoad_ = load;
  return load;
}

// The current scene's objects are freed during this call, so it must not come from one of them.
bool World::LoadSceneNow(std::string_view name) {
  if (!SceneExists(name)) {
    Log("No scene named " + std::string(name));
    return false;
  }
  ReplaceScene(std::string(name));
  return true;
}

void World::ApplyPendingLoad() {
  if (pendingScene_.empty()) return;
  // Taken out before the scene is replaced, so a load requested by an OnDestroy or Awake in there
  // is kept for the next frame.
  const std::string name = std::exchange(pendingScene_, {});
  auto load = std::exchange(pendingLoad_, {});
  ReplaceScene(name);
  if (load) load->isDone = true;
}

void World::ReplaceScene(const std::string& name) {
  // The last root is read afresh each time because OnDestroy may add roots; those are destroyed
  // too. Persistent roots are not touched.
  while (!sceneRoots_.empty()) {
    SceneObject& root = *sceneRoots_.back();
    root.MarkDestroyed();
    DestroyNow(root);
  }
  // Set before the build, so builders and Awake calls already read the new name.
  sceneName_ = name;
  auto it = Scenes().find(name);
  if (it == Scenes().end()) return;
  Build([&] { it->second(*this); });
}

void World::AddSystem(Phase phase, std::string name, std::function<void(World&)> run) {
  // A name stands for one system: adding it again replaces the old one, which also loses its place
  // in the order.
  RemoveSystem(name);
  systems_.push_back(System{phase, std::move(name), std::move(run)});
  // The stable sort keeps the order of adding within a phase: Draw a, Input b, Draw c run as b, a,
  // c.
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](const System& a, const System& b) { return a.phase < b.phase; });
}

void World::RemoveSystem(std::string_view name) {
  std::erase_if(systems_, [&](const System& s) { return s.name == name; });
}

void World::RunSystems(Phase phase) {
  for (size_t i = 0; i < systems_.size(); ++i) {
    if (systems_[i].phase == phase) systems_[i].run(*this);
  }
}

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
  // The coroutine now belongs to this function, so each way out must either destroy it or store it
  // in routines_.
  Routine::Handle h = routine.Release();
  if (!h) return {};
  if (!owner.object().activeInHierarchy() || owner.destroyed_) {
    h.destroy();  // an inactive object runs no routines
    return {};
  }
  const uint64_t id = nextRoutineId_++;
  // Saved and put back because a routine may start another from inside its body.
  const uint64_t outer = std::exchange(runningRoutine_, id);
  // The routine runs up to its first wait before StartRoutine returns.
  h.resume();
  runningRoutine_ = outer;
  // The first step may have finished the routine or switched its owner off. The id returned then
  // matches no entry, so stopping it later has no effect.
  if (h.done() || owner.destroyed_ || !owner.object().activeInHierarchy()) {
    h.destroy();
    return {id};
  }
  routines_.push_back(RoutineEntry{id, &owner, h});
  ++owner.routines_;
  return {id};
}

void World::EndRoutine(RoutineEntry& entry) {
  if (entry.dead) return;
  // Only marked, because a routine may stop itself and a coroutine must not be destroyed while it
  // runs; RunRoutines frees it later. The owner must still exist for its count to be lowered, so
  // ForgetComponent stops routines before a component goes.
  entry.dead = true;
  --entry.owner->routines_;
}

void World::StopRoutine(RoutineHandle handle) {
  for (auto& r : routines_) {
    if (r.id == handle.id) EndRoutine(r);
  }
}

void World::StopRoutines(const Component& owner) {
  if (owner.routines_ == 0) return;
  for (auto& r : routines_) {
    if (r.owner == &owner) EndRoutine(r);
  }
}

size_t World::RoutineCount() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r.dead; }));
}

bool World::ResumeRoutine(RoutineEntry& entry) {
  const Routine::promise_type& p = entry.handle.promise();
  // A wait lasts at least until the next frame, even one of 0 seconds.
  if (p.suspendedFrame >= time_.frameCount) return false;
  switch (p.wait) {
    case WaitKind::Frame: break;
    case WaitKind::GameSeconds:
      // With until at 1.0 and time at 0.9999995, the slack lifts the sum past 1.0 and the routine
      // goes on in this frame and not the next.
      if (time_.time + kTimeSlack < p.until) return false;
      break;
    case WaitKind::RealSeconds:
      if (time_.realtimeSinceStartup + kTimeSlack < p.until) return false;
      break;
    case WaitKind::Until:
      if (p.condition && !p.condition()) return false;
      break;
  }
  const uint64_t outer = std::exchange(runningRoutine_, entry.id);
  entry.handle.resume();
  runningRoutine_ = outer;
  return true;
}

void World::RunRoutines() {
  // Routines started during this pass have already run their first step, so they are left for the
  // next frame.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    if (routines_[i].dead) continue;
    // Copy: a resumed routine may start others and grow the list.
    RoutineEntry entry = routines_[i];
    // The entry is looked up again by index, since the list may have been reallocated, and may be
    // dead already if the routine stopped itself.
    if (ResumeRoutine(entry) && entry.handle.done()) EndRoutine(routines_[i]);
  }
  for (auto& r : routines_) {
    // runningRoutine_ is 0 here unless this frame was run from inside a routine. That one is still
    // executing, so it keeps its handle for a later pass.
    if (r.dead && r.handle && r.id != runningRoutine_) {
      r.handle.destroy();
      r.handle = {};
    }
  }
  std::erase_if(routines_, [](const RoutineEntry& r) { return !r.handle; });
}

void World::Invoke(Component& owner, std::string_view operation, float delay) {
  // A call of 0.5 s made at time 2 falls due at 2.5 on the game clock, so it slows with the time
  // scale. A negative delay counts as 0. The frame number keeps even those from running in the
  // frame that asked for them.
  invocations_.push_back(
      Invocation{&owner, std::string(operation), time_.time + std::max(0.0f, delay), time_.frameCount});
  ++owner.invocations_;
}

void World::CancelInvoke(const Component& owner, std::string_view operation) {
  if (owner.invocations_ == 0) return;
  for (auto& inv : invocations_) {
    if (inv.owner == &owner && (operation.empty() || inv.operation == operation)) {
      --inv.owner->invocations_;
      // Entries are emptied and not erased, because RunInvocations may be walking the list by
      // index.
      inv.owner = nullptr;
    }
  }
}

bool World::IsInvoking(const Component& owner, std::string_view operation) const {
  return std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& inv) {
    return inv.owner == &owner && (operation.empty() || inv.operation == operation);
  });
}

void World::RunInvocations() {
  const size_t count = invocations_.size();
  for (size_t i = 0; i < count; ++i) {
    Invocation& inv = invocations_[i];
    if (!inv.owner || inv.frame >= time_.frameCount || time_.time + kTimeSlack < inv.at) continue;
    // Released before the call, so IsInvoking no longer counts it and the operation can schedule
    // itself again.
    Component* owner = std::exchange(inv.owner, nullptr);
    --owner->invocations_;
    // Copied because the operation may add delayed calls, and a reallocation would leave inv
    // dangling.
    const std::string op = inv.operation;
    if (owner->destroyed_) continue;
    const std::string error = CallOperation(*owner, op, nullptr);
    if (!error.empty()) Log("Delayed call " + op + ": " + error);
  }
  std::erase_if(invocations_, [](const Invocation& inv) { return !inv.owner; });
}

void World::RunStarts() {
  std::vector<Component*> starting;
  // Swapped out, so a component activated by one of these Start calls waits for the next frame.
  starting.swap(pendingStart_);
  for (Component* c : starting) {
    // Cleared even if Start is skipped below, so that a later activation can queue the component
    // again.
    c->pendingStart_ = false;
    if (c->destroyed_ || c->started_) continue;
    if (!c->isActiveAndEnabled()) {
      // Start waits for the next activation.
      continue;
    }
    c->started_ = true;
    c->Start();
  }
}

void World::RunUpdates(bool late) {
  const uint32_t hook = late ? Component::kLateUpdate : Component::kUpdate;
  // Components made during the pass lie beyond the count. They would be passed over anyway, since
  // started_ is set only by RunStarts.
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (!c || !(c->hooks_ & hook) || !c->started_ || !c->enableCalled_ || c->destroyed_) continue;
    if (late) {
      c->LateUpdate();
    } else {
      c->Update();
    }
  }
}

void World::ApplicationPause(bool paused) {
  // By index: a component made by a handler joins the end of the list and is not told.
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    // Start need not have run yet; having been enabled is enough.
    if (c && c->enableCalled_ && !c->destroyed_) c->OnApplicationPause(paused);
  }
}

void World::FlushDestroyed() {
  // A queued component that went with its object is null here already (ForgetComponent); those
  // queued by these OnDestroy calls wait for the next frame.
  const size_t queued = pendingComponentDestroy_.size();
  for (size_t i = 0; i < queued; ++i) {
    Component* c = std::exchange(pendingComponentDestroy_[i], nullptr);
    if (!c) continue;
    c->destroyQueued_ = false;
    if (c->slot_ >= components_.size() || components_[c->slot_] != c) continue;
    DeactivateComponent(*c);
    if (c->awoken_) c->OnDestroy();
    // Must come before the erase below, which frees the component.
    ForgetComponent(*c);
    auto& list = c->object().components_;
    std::erase_if(list, [c](const auto& p) { return p.get() == c; });
  }
  pendingComponentDestroy_.erase(pendingComponentDestroy_.begin(),
                                 pendingComponentDestroy_.begin() + static_cast<std::ptrdiff_t>(queued));
  while (!pendingDestroy_.empty()) DestroyNow(*pendingDestroy_.back());
  // Slots may shift only now that the loops of this frame over components_ have ended.
  if (componentsHaveHoles_) CompactComponents();
}

// Closes the gaps destroyed components left, once a frame, keeping the order of creation.
void World::CompactComponents() {
  // Packs in place, since the write position never passes the read position: a, null, b becomes a,
  // b, and b's slot goes from 2 to 1.
  size_t kept = 0;
  for (Component* c : components_) {
    if (!c) continue;
    c->slot_ = kept;
    components_[kept++] = c;
  }
  components_.resize(kept);
  componentsHaveHoles_ = false;
}

// The frame, in order. Everything that happens in a frame happens at one of these steps.
void World::Frame(double realDelta) {
  // Runs before the clocks move, so Awake in the new scene still sees the last frame's number and
  // time, while its Start calls come in this frame.
  ApplyPendingLoad();

  time_.unscaledDeltaTime = static_cast<float>(realDelta);
  // With a time scale of 0.5, a real step of 0.02 s moves game time by 0.01 s. At 0 game time
  // stands still while real time goes on.
  time_.deltaTime = static_cast<float>(realDelta * time_.timeScale);
  time_.realtimeSinceStartup += realDelta;
  time_.time += time_.deltaTime;
  // Raised before the steps, so waits and delayed calls made in them carry this frame's number and
  // are held until the next.
  ++time_.frameCount;

  RunSystems(Phase::Input);                                   // 1. input devices and actions
  RunSystems(Phase::Pointer);                                 // 2. UI pointer events
  RunStarts();                                                // 3. first-frame calls of newly active components
  RunUpdates(false);                                          // 4. per-frame calls
  RunSystems(Phase::Physics);                                 // 5. movement, collisions and trigger entries
  RunRoutines();                                              // 6. routines whose wait has ended
  RunInvocations();                                           // 7. delayed calls
  tweens_.Advance(time_.deltaTime, time_.unscaledDeltaTime);  // 8. tweens
  RunUpdates(true);                                           // 9. after-frame calls
  // Done before drawing, so the Draw systems do not meet objects destroyed in this frame.
  FlushDestroyed();                                           // 10. objects destroyed during the frame go
  RunSystems(Phase::Draw);                                    // 11. drawing
  RunSystems(Phase::Audio);                                   // 12. sound
  RunSystems(Phase::Commit);                                  // 13. the preference writes of the frame are committed
}

void World::Shutdown() {
  if (shuttingDown_) return;
  // An OnDestroy that calls Shutdown again returns at once.
  shuttingDown_ = true;
  // Objects already queued go first, then the scene's roots and last the persistent ones, so that
  // a scene object's OnDestroy can still reach the persistent objects.
  FlushDestroyed();
  while (!sceneRoots_.empty()) DestroyImmediate(*sceneRoots_.back());
  while (!persistent_.empty()) DestroyImmediate(*persistent_.back());
  tweens_.Clear();
  // Runs after all OnDestroy calls, so preferences they write are committed too.
  RunSystems(Phase::Commit);
  shuttingDown_ = false;
}

}  // namespace fl
