// The lists the world keeps so that a frame never searches the scene: components leave the frame
// in constant time and the rest keep their order of creation; objects whose pose changed are
// handed out once, topmost first; enabled lists follow OnEnable and OnDisable in creation order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "platform/core/enabled_list.h"

namespace fl::test {
namespace {

class OrderTicker : public Component {
 public:
  std::vector<std::string>* out = nullptr;
  void Update() override { out->push_back(object().name()); }
};

class SceneListsTest : public CoreTest {
 protected:
  OrderTicker& Add(const std::string& name, SceneObject* parent = nullptr) {
    return world.CreateObject(name, parent).AddComponent<OrderTicker>([&](OrderTicker& t) { t.out = &ticks; });
  }
  std::vector<SceneObject*> Moved() {
    std::vector<SceneObject*> out;
    world.TakeMovedObjects(out);
    return out;
  }
  std::vector<std::string> ticks;
};

TEST_F(SceneListsTest, UpdatesKeepCreationOrderAcrossDestroysOfEveryKind) {
  std::vector<OrderTicker*> t;
  for (const char* name : {"A", "B", "C", "D", "E", "F"}) t.push_back(&Add(name));
  SceneObject& parentOfG = world.CreateObject("P");
  Add("G", &parentOfG);
  Frames(1);
  world.Destroy(*t[1]);           // a component alone, at the end of the frame
  world.Destroy(t[3]->object());  // an object, at the end of the frame
  world.DestroyImmediate(t[4]->object());
  world.Destroy(parentOfG);  // a component that goes with its parent
  Add("H");
  ticks.clear();
  Frames(2);
  EXPECT_EQ(ticks, (std::vector<std::string>{"A", "C", "F", "H", "A", "C", "F", "H"}));
}

TEST_F(SceneListsTest, AComponentDestroyedTwiceOverGoesOnce) {
  OrderTicker& a = Add("A");
  Add("B");
  world.Destroy(a);
  world.Destroy(a.object());  // the object follows its component in the same frame
  Frames(1);
  ticks.clear();
  Frames(1);
  EXPECT_EQ(ticks, (std::vector<std::string>{"B"}));
}

TEST_F(SceneListsTest, MovedObjectsAreHandedOutOnceTopmostOnly) {
  SceneObject& parent = world.CreateObject("Parent");
  SceneObject& child = parent.AddChild("Child");
  SceneObject& other = world.CreateObject("Other");
  SceneObject& gone = world.CreateObject("Gone");
  Moved();  // what building moved

  child.SetLocalPosition({1, 0, 0});
  parent.SetLocalEulerAngles({0, 90, 0});
  other.SetPosition({0, 2, 0});
  gone.SetLocalScale({2, 2, 2});
  world.DestroyImmediate(gone);
  EXPECT_EQ(Moved(), (std::vector<SceneObject*>{&parent, &other}));
  EXPECT_TRUE(Moved().empty());

  child.SetParent(&other, true);
  EXPECT_EQ(Moved(), (std::vector<SceneObject*>{&child}));
}

class Member : public Component {};

TEST(EnabledListTest, MembersStayInCreationOrderWhateverOrderTheyJoin) {
  World world;
  std::vector<Member*> made;
  for (const char* name : {"M0", "M1", "M2", "M3"}) made.push_back(&world.CreateObject(name).AddComponent<Member>());
  EnabledList<Member> list;
  for (int i : {2, 0, 3, 1, 2}) list.Join(*made[static_cast<size_t>(i)]);
  EXPECT_EQ(list.members(), (std::vector<Member*>{made[0], made[1], made[2], made[3]}));
  list.Leave(*made[1]);
  list.Leave(*made[1]);
  EXPECT_EQ(list.members(), (std::vector<Member*>{made[0], made[2], made[3]}));
}

}  // namespace
}  // namespace fl::test
