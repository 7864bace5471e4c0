/*
 * Checks access by name: operations called through messages, fields read and written through class
 * information, and managers found through their static accessor. The components are registered at
 * start-up, which is what lets the tests reach them by string. Tests compare the outcome with the
 * components' own members, so a reply that looks right but changed nothing is caught.
 */
#include <gtest/gtest.h>

#include "core_fixture.h"

namespace fl::test {

// A door-like component that reacts to "Action", and a wall-like one that takes a colour index.
class MsgDoor : public Component {
 public:
  int opened = 0;
  float speed = 1.5f;
  std::string label = "door";
  SceneObject* target = nullptr;
  // Shares its name with an operation of MsgWall that takes an argument, so one message can meet
  // both signatures on one object.
  void Action() { ++opened; }
};

class MsgWall : public Component {
 public:
  int colour = -1;
  int plain = 0;
  void Action(int index) { colour = index; }
  void Paint() { ++plain; }
};

class MsgManager : public Component, public Manager<MsgManager> {
 public:
  int value = 0;
};

}  // namespace fl::test

using fl::test::MsgDoor;
using fl::test::MsgManager;

// The opened counter is not registered; tests read it straight from the component.
FL_REGISTER(MsgDoor) {
  FL_FIELD(speed);
  FL_FIELD(label);
  FL_FIELD(target);
  FL_OP(Action);
}
FL_REGISTER_AT_START(MsgDoor);

FL_REGISTER(MsgManager) { FL_FIELD(value); }
FL_REGISTER_AT_START(MsgManager);

using fl::test::MsgWall;

FL_REGISTER(MsgWall) {
  FL_FIELD(colour);
  FL_OP(Action);
  FL_OP(Paint);
}
FL_REGISTER_AT_START(MsgWall);

namespace fl::test {

namespace {

TEST_F(CoreTest, MessagesReachEveryComponentThatHasTheOperation) {
  SceneObject& o = world.CreateObject("Both");
  auto& door = o.AddComponent<MsgDoor>();
  auto& wall = o.AddComponent<MsgWall>();
  EXPECT_TRUE(o.SendMessage("Action", 3));
  EXPECT_EQ(wall.colour, 3);
  EXPECT_EQ(door.opened, 1);  // an operation without a parameter hears it too
  // True as soon as one component takes the message: the door does, though the wall cannot without
  // its argument.
  EXPECT_TRUE(o.SendMessage("Action"));
  EXPECT_EQ(door.opened, 2);
  EXPECT_EQ(wall.colour, 3);  // needs its argument
  EXPECT_FALSE(o.SendMessage("Nothing"));
}

TEST_F(CoreTest, ReflectionReadsAndWritesFieldsByName) {
  SceneObject& o = world.CreateObject("Door");
  auto& door = o.AddComponent<MsgDoor>();
  const ClassInfo* info = FindClass("MsgDoor");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(door.ClassName(), "MsgDoor");
  EXPECT_EQ(info->FindField("speed")->get(door), 1.5);
  // set returns an empty string on success and a reason otherwise, so a caller must test for empty
  // text and not for a true result.
  EXPECT_EQ(info->FindField("speed")->set(door, 2.25), "");
  EXPECT_FLOAT_EQ(door.speed, 2.25f);
  EXPECT_NE(info->FindField("speed")->set(door, "fast"), "");
  EXPECT_FLOAT_EQ(door.speed, 2.25f);  // a wrong value changes nothing
  // A reference is written as an object's name and looked up in the world; a name that finds
  // nothing is refused.
  EXPECT_EQ(info->FindField("target")->set(door, "Door"), "");
  EXPECT_EQ(door.target, &o);
  EXPECT_EQ(info->FindField("target")->get(door), "Door");
  EXPECT_NE(info->FindField("target")->set(door, "Nowhere"), "");
}

TEST_F(CoreTest, FloatsPrintInTheirShortestForm) {
  EXPECT_EQ(FloatJson(0.4165f).dump(), "0.4165");
  EXPECT_EQ(FloatJson(163.5f).dump(), "163.5");
  // Prints the fewest digits that read back as the same float. Widened to a double, the sum would
  // show as 0.30000001192092896.
  EXPECT_EQ(ShortestFloat(0.1f + 0.2f), "0.3");
  // JSON has no NaN, so it becomes null.
  EXPECT_TRUE(FloatJson(std::numeric_limits<float>::quiet_NaN()).is_null());
}

TEST_F(CoreTest, ManagerAccessorCachesAndForgetsItsInstance) {
  EXPECT_EQ(MsgManager::Instance(), nullptr);
  SceneObject& o = world.CreateObject("Manager");
  auto& m = o.AddComponent<MsgManager>();
  // The null found a moment ago must not stick: adding the component has to make the accessor look
  // again.
  EXPECT_EQ(MsgManager::Instance(), &m);
  world.Destroy(o);
  Frames(1);
  // A cached pointer that outlived the component would dangle, so destruction has to clear it.
  EXPECT_EQ(MsgManager::Instance(), nullptr);
  auto& second = world.CreateObject("Manager2").AddComponent<MsgManager>();
  EXPECT_EQ(MsgManager::Instance(), &second);
}

// A world without the manager is searched once, not on every call, until a component is made.
TEST_F(CoreTest, AMissingManagerIsNotSearchedForOnEveryCall) {
  const uint64_t before = world.sceneScans();
  for (int i = 0; i < 100; ++i) EXPECT_EQ(MsgManager::Instance(), nullptr);
  // A hundred calls may cost one scan at most; the difference is used because setting up the world
  // may have scanned already.
  EXPECT_LE(world.sceneScans() - before, 1u);
  auto& m = world.CreateObject("Late").AddComponent<MsgManager>();
  EXPECT_EQ(MsgManager::Instance(), &m) << "one made later is found";
}

TEST_F(CoreTest, InactiveManagerIsStillFound) {
  SceneObject& o = world.CreateObject("Hidden");
  // Switched off before the component is added, so Awake has not run and the accessor cannot
  // depend on it.
  o.SetActive(false);
  auto& m = o.AddComponent<MsgManager>();
  EXPECT_EQ(MsgManager::Instance(), &m);
}

}  // namespace
}  // namespace fl::test
