/*
 * Records lifecycle calls as text and compares whole sequences, so a missing, extra or misplaced
 * call fails a test. Track hangs a Journal on an object and points it at the fixture's list; Take
 * hands that list over and empties it, so each comparison covers only what happened since the last
 * one. Waking and switching objects take effect at once, while Start, destruction and scene loads
 * wait for a frame.
 */
#include <gtest/gtest.h>

#include "core_fixture.h"

namespace fl::test {
namespace {

using Lines = std::vector<std::string>;

class LifecycleTest : public CoreTest {
 protected:
  // The fields are set in the callback because it runs before Awake. Set afterwards, out would
  // still be null during Awake and OnEnable, and Note would drop both lines.
  Journal& Track(SceneObject& o, const std::string& label) {
    return o.AddComponent<Journal>([&](Journal& j) {
      j.out = &lines;
      j.label = label;
    });
  }
  Lines Take() { return std::exchange(lines, {}); }
  Lines lines;
};

TEST_F(LifecycleTest, CreationActivationFirstFrameAndFramesComeInOrder) {
  SceneObject& o = world.CreateObject("A");
  Track(o, "a");
  // No frame has run yet: adding to an active object wakes it on the spot, and Start waits for the
  // first frame.
  EXPECT_EQ(Take(), (Lines{"a:Awake", "a:OnEnable"}));
  Frames(2);
  EXPECT_EQ(Take(), (Lines{"a:Start", "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate"}));
  o.SetActive(false);
  EXPECT_EQ(Take(), (Lines{"a:OnDisable"}));
  Frames(1);
  EXPECT_TRUE(Take().empty());
  o.SetActive(true);
  Frames(1);
  // Awake and Start happen once in a lifetime.
  EXPECT_EQ(Take(), (Lines{"a:OnEnable", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectsInactiveAtLoadWakeOnFirstActivation) {
  SceneObject* child = nullptr;
  // Build holds back every Awake until the lambda returns, so the child is already inactive by
  // then and stays asleep.
  world.Build([&] {
    SceneObject& parent = world.CreateObject("Parent");
    child = &parent.AddChild("Child");
    child->SetActive(false);
    Track(parent, "p");
    Track(*child, "c");
  });
  EXPECT_EQ(Take(), (Lines{"p:Awake", "p:OnEnable"}));
  Frames(1);
  Take();
  child->SetActive(true);
  EXPECT_EQ(Take(), (Lines{"c:Awake", "c:OnEnable"}));
  Frames(1);
  // The phases run across all objects: the child's Start comes before any Update, then every
  // Update, then every LateUpdate, with the parent first in each.
  EXPECT_EQ(Take(), (Lines{"c:Start", "p:Update", "c:Update", "p:LateUpdate", "c:LateUpdate"}));
}

TEST_F(LifecycleTest, BuildersWireFieldsBeforeAnyAwake) {
  struct Wired : Component {
    SceneObject* other = nullptr;
    bool sawOther = false;
    void Awake() override { sawOther = other != nullptr; }
  };
  Wired* w = nullptr;
  world.Build([&] {
    w = &world.CreateObject("W").AddComponent<Wired>();
    // Other is created after the component that refers to it. Without Build, Awake would already
    // have run and seen null.
    w->other = &world.CreateObject("Other");
  });
  EXPECT_TRUE(w->sawOther);
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenAndKeepsTheirOwnFlag) {
  SceneObject& parent = world.CreateObject("P");
  SceneObject& child = parent.AddChild("C");
  Track(child, "c");
  Take();
  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_EQ(Take(), (Lines{"c:OnDisable"}));
  // The child is already inactive through its parent, so this changes only its own flag and calls
  // no hook.
  child.SetActive(false);
  parent.SetActive(true);
  EXPECT_TRUE(Take().empty());  // the child stays off by its own flag
  child.SetActive(true);
  EXPECT_EQ(Take(), (Lines{"c:OnEnable"}));
}

// A component that switches its own object as it reacts: the children follow the object's state
// at the end, never the one the walk began with.
TEST_F(LifecycleTest, AnObjectSwitchedInItsOwnHookTakesItsChildrenAlong) {
  struct Refuses : Component {
    bool hideOnEnable = false;
    bool showOnDisable = false;
    void OnEnable() override {
      if (hideOnEnable) object().SetActive(false);
    }
    void OnDisable() override {
      if (showOnDisable) object().SetActive(true);
    }
  };
  const struct {
    const char* name;
    bool startActive;
    bool hideOnEnable;
  } cases[] = {{"HiddenInItsOwnOnEnable", false, true}, {"ShownAgainInItsOwnOnDisable", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& parent = world.CreateObject(c.name);
    SceneObject& child = parent.AddChild("Child");
    SceneObject& grandchild = child.AddChild("Grandchild");
    parent.SetActive(c.startActive);
    // In the second case the object is active, so OnEnable runs right here with both flags still
    // false; they are set only afterwards.
    Refuses& refuses = parent.AddComponent<Refuses>();
    refuses.hideOnEnable = c.hideOnEnable;
    refuses.showOnDisable = !c.hideOnEnable;
    // The hook undoes this switch from within, so the object ends as it began. In the first case
    // false becomes true, OnEnable sets it back to false, and both descendants must end up
    // inactive too.
    parent.SetActive(!c.startActive);
    EXPECT_EQ(parent.activeInHierarchy(), c.startActive);
    EXPECT_EQ(child.activeInHierarchy(), c.startActive);
    EXPECT_EQ(grandchild.activeInHierarchy(), c.startActive);
  }
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFramesAndStartWaitsForEnable) {
  SceneObject& o = world.CreateObject("A");
  Journal& j = Track(o, "a");
  j.SetEnabled(false);
  // Drops the calls made so far. Awake is among them, which is why it does not appear again after
  // the component is enabled.
  Take();
  Frames(1);
  EXPECT_EQ(Take(), (Lines{}));
  j.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(Take(), (Lines{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyHappensAtTheEndOfTheFrame) {
  SceneObject& o = world.CreateObject("Doomed");
  Track(o, "d");
  Frames(1);
  Take();
  world.Destroy(o);
  // A destroyed object can no longer be found at once, although its hooks run only in the next
  // frame, which gives it no further Update.
  EXPECT_TRUE(world.FindAll("Doomed").empty());
  Frames(1);
  EXPECT_EQ(Take(), (Lines{"d:OnDisable", "d:OnDestroy"}));
  EXPECT_TRUE(world.Roots().empty());
}

TEST_F(LifecycleTest, SceneLoadReplacesTheSceneButKeepsPersistentObjects) {
  RegisterScene("LifecycleNext", [](World& w) { w.CreateObject("FromNext"); });
  SceneObject& keep = world.CreateObject("Keep");
  world.DontDestroyOnLoad(keep);
  SceneObject& old = world.CreateObject("Old");
  Track(old, "old");
  Take();
  auto load = world.LoadSceneAsync("LifecycleNext");
  // The load has only been requested; the scene is swapped during the next frame.
  EXPECT_FALSE(load->isDone);
  Frames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(Take(), (Lines{"old:OnDisable", "old:OnDestroy"}));
  EXPECT_EQ(world.sceneName(), "LifecycleNext");
  EXPECT_EQ(world.FindAll("Keep").size(), 1u);
  EXPECT_EQ(world.FindAll("FromNext").size(), 1u);
  EXPECT_TRUE(world.FindAll("Old").empty());
}

TEST_F(LifecycleTest, UnknownSceneNeverFinishesLoading) {
  auto load = world.LoadSceneAsync("NoSuchScene");
  Frames(3);
  // A failed load leaves isDone false for good, so code that waits on isDone alone would wait
  // forever and has to look at failed as well.
  EXPECT_FALSE(load->isDone);
  EXPECT_TRUE(load->failed);
}

TEST_F(LifecycleTest, ShutdownDeactivatesEverything) {
  Track(world.CreateObject("A"), "a");
  SceneObject& keep = world.CreateObject("B");
  Track(keep, "b");
  world.DontDestroyOnLoad(keep);
  Take();
  world.Shutdown();
  const Lines got = Take();
  // Each object is disabled and destroyed before the next one is touched, and DontDestroyOnLoad
  // does not spare B from a shutdown.
  EXPECT_EQ(got, (Lines{"a:OnDisable", "a:OnDestroy", "b:OnDisable", "b:OnDestroy"}));
}

TEST_F(LifecycleTest, TemplatesInstantiateUnderTheirParent) {
  // The builder hangs the new object under the parent it is given and returns it; that object is
  // what Instantiate hands back as a pointer.
  RegisterTemplate("LifecycleItem", [](SceneObject& parent) -> SceneObject& {
    SceneObject& item = parent.AddChild("Item");
    item.AddChild("Label");
    return item;
  });
  SceneObject& list = world.CreateObject("List");
  SceneObject* item = world.Instantiate("LifecycleItem", list);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->parent(), &list);
  EXPECT_EQ(world.Find("List/Item/Label")->name(), "Label");
  // An unknown template gives null, which a caller has to check for.
  EXPECT_EQ(world.Instantiate("NoSuchTemplate", list), nullptr);
}

}  // namespace
}  // namespace fl::test
