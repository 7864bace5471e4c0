#pragma once
// The game scene with the tool wheel at hand: opening it, choosing from it, and the money a
// chore needs.
#include <string>

#include "support/phone_fixture.h"

namespace fl::test {

class SelectorTest : public PhoneTest {
 protected:
  void OpenWheel() {
    Press("Selector");
    Do("step 0.15");
    ASSERT_TRUE(Shown("UserSelector"));
  }
  // From the wheel, with its closing (and any picker's opening) run.
  void Choose(const std::string& button) {
    ASSERT_NO_FATAL_FAILURE(OpenWheel());
    ASSERT_EQ(Do("click " + button), "ok");
    Do("step 0.15");
  }
  void HoldBroom() { Choose("ToolBroom"); }
  // The roller with colour `colour` chosen on the picker.
  void HoldRoller(int colour) {
    Choose("ToolRoller");
    ASSERT_EQ(Do("click Colour" + std::to_string(colour)), "ok");
    Do("step 0.15");
    ASSERT_FALSE(Shown("ColorSelector"));
  }
  // Into the game again, with everything kept so far.
  void ComeBack() {
    ASSERT_NO_FATAL_FAILURE(EnterGame());
    Do("step 1");
  }
  void SetBalance(float dollars) { ASSERT_EQ(Do("set BankPhone.Balance " + std::to_string(dollars)), "ok"); }
  float Balance() { return Value::parse(Do("get BankPhone.Balance")).get<float>(); }
};

}  // namespace fl::test
