// A button bound by its target's member: the binding names the operation the class registered for
// that member, so it runs like one written by name; a member with no operation binds nothing that
// runs, and the wiring check says so.
#include <gtest/gtest.h>

#include "kit/builder.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace fl::test {
namespace {

class Doorbell : public Component {
 public:
  int rung = 0;
  int knocked = 0;
  void Ring() { ++rung; }
  void RingTimes(int times) { rung += times; }
  void Knock() { ++knocked; }  // no operation: only code calls it
};

}  // namespace
}  // namespace fl::test

using fl::test::Doorbell;

FL_REGISTER(Doorbell) {
  FL_OP(Ring);
  FL_OP(RingTimes);
}
FL_REGISTER_AT_START(Doorbell);

namespace fl::test {
namespace {

class CallsByMember : public ::testing::Test {
 protected:
  void SetUp() override { SetLogEcho(false); }
  Ui Button() { return Ui::Canvas(world, "Screen", 0).Child("Bell").Size(100, 100).Button(palette::kButton); }
  const UiBinding& Bound(Ui button) { return button.object().GetComponent<fl::Button>()->onClick.bindings.back(); }

  World world;
  Doorbell& bell = world.CreateObject("Door").AddComponent<Doorbell>();
};

TEST_F(CallsByMember, TheBindingNamesTheRegisteredOperationAndRunsIt) {
  Ui button = Button();
  button.Calls(bell, &Doorbell::Ring);
  EXPECT_EQ(Bound(button).operation, "Ring");
  EXPECT_EQ(CheckBinding(Bound(button)), "");
  button.object().GetComponent<fl::Button>()->Press();
  EXPECT_EQ(bell.rung, 1);
}

TEST_F(CallsByMember, AnArgumentGoesWithTheOperation) {
  Ui button = Button();
  button.Calls(bell, &Doorbell::RingTimes, Value(3));
  EXPECT_EQ(Bound(button).operation, "RingTimes");
  button.object().GetComponent<fl::Button>()->Press();
  EXPECT_EQ(bell.rung, 3);
}

TEST_F(CallsByMember, AMemberWithoutAnOperationIsAWiringFault) {
  EXPECT_EQ(OperationName<Doorbell>(&Doorbell::Knock), "");
  Ui button = Button();
  button.Calls(bell, &Doorbell::Knock);
  EXPECT_NE(CheckBinding(Bound(button)), "");
  button.object().GetComponent<fl::Button>()->Press();
  EXPECT_EQ(bell.knocked, 0);
}

}  // namespace
}  // namespace fl::test
