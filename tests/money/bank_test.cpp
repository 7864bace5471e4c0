// The bank: the balance on its labels and as stacks of bills, income and purchases with their
// notices and sounds, and the deposit: its form, its hour of wall-clock time, its payout, also
// across restarts and with the clock put back.
#include <limits>
#include <string>
#include <vector>

#include "money/bank_phone.h"
#include "support/phone_fixture.h"
#include "ui/number_format.h"

namespace fl::test {
namespace {

// Tests drive the bank through text commands and read the outcome back three ways: the `BankPhone`
// fields in memory, the stored prefs, and the labels, notices and sounds. A new game starts with
// 10 dollars, and the amounts expected below build on that: adding 1000 gives 1010, and a deposit
// of 150 out of that leaves 860.
class BankTest : public PhoneTest {
 protected:
  // The reply to `text` is a quoted JSON string; parsing it removes the quotes and escapes, so
  // results compare directly with plain literals, no-break spaces included.
  std::string Text(const std::string& target) { return Value::parse(Do("text " + target)).get<std::string>(); }
  // Reads the balance in memory. The stored one is the pref `BankBalance`, which the tests check
  // separately because setting the field alone does not write it.
  float Balance() { return Value::parse(Do("get BankPhone.Balance")).get<float>(); }
  // Whether the bank shows it when its app is open.
  bool Set(const std::string& target) { return Do("get " + target + ":SceneObject.activeSelf") == "true"; }
  // Index 0 is `DollarStack0`. The order matters, as the stacks are expected to fill from index 0
  // upwards without gaps.
  std::vector<bool> Stacks() {
    std::vector<bool> shown;
    for (int i = 0; i < 5; ++i) shown.push_back(Shown("DollarStack" + std::to_string(i)));
    return shown;
  }
  // Into the game again, with the wall clock moved by `seconds` while it was closed.
  void ComeBackAfter(double seconds) {
    // The clock moves between the restart and entering the game, so the bank already sees the new
    // time when it first reads its stored deposit.
    Do("restart");
    Do("wallclock " + std::to_string(seconds));
    // A fatal failure here returns from this helper only; the calling test is marked failed but
    // runs on.
    ASSERT_NO_FATAL_FAILURE(EnterGame());
  }
};

// Ten dollars already count as a started thousand, hence one stack rather than none.
TEST_F(BankTest, AFreshGameHasTenDollarsAndOneStack) {
  EXPECT_EQ(Text("BankPhone.BalanceText"), "10.00 $");
  EXPECT_EQ(Text("BankPhone.BalanceDesktopText"), "10.00 $");
  EXPECT_EQ(Stacks(), (std::vector<bool>{true, false, false, false, false}));
}

// Both balance labels write the amount the way the language in effect does, and switch with it.
TEST_F(BankTest, TheBalanceReadsTheWayTheLanguageWritesNumbers) {
  // 10 + 1,234,557.5 = 1,234,567.5, which a float holds exactly, so the labels must end in 50
  // cents. Seven digits also give two group separators to check.
  Do("call BankPhone.AddBalance 1234557.5");
  // Russian, English, Russian again: the switch is checked in both directions. Russian groups
  // digits with a no-break space (U+00A0) and puts a comma before the cents.
  const struct {
    int language;
    const char* text;
  } kShown[] = {{1, "1\u00A0234\u00A0567,50 $"}, {0, "1,234,567.50 $"}, {1, "1\u00A0234\u00A0567,50 $"}};
  for (const auto& shown : kShown) {
    ASSERT_EQ(Do("call LanguageManager.SetLanguage " + std::to_string(shown.language)), "ok");
    EXPECT_EQ(Text("BankPhone.BalanceText"), shown.text) << shown.language;
    EXPECT_EQ(Text("BankPhone.BalanceDesktopText"), shown.text) << shown.language;
  }
}

// One balance and the number of stacks it should show.
struct Pile {
  // Becomes the last part of the test's name, so it must be unique within the table and hold only
  // letters, digits or underscores. The same goes for the other parameter tables.
  const char* name;
  float balance;
  int stacks;
};

// The count is the balance divided by 1000, rounded up and held between 0 and 5: 1000 gives 1,
// 1000.01 gives 2, 2999 gives 3, and a million still gives 5. Debt shows none.
const Pile kPiles[] = {{"Nothing", 0, 0},        {"InDebt", -5, 0},         {"ACent", 0.01f, 1},
                       {"AThousand", 1000, 1},   {"JustOver", 1000.01f, 2}, {"NearlyThree", 2999, 3},
                       {"OverFour", 4000.5f, 5}, {"AMillion", 1e6f, 5}};

// `BankTest` is already a test fixture, so the parameter comes from `WithParamInterface`;
// `TestWithParam` would bring in a second `Test` base.
class DollarStacks : public BankTest, public ::testing::WithParamInterface<Pile> {};

TEST_P(DollarStacks, OneStackForEveryStartedThousand) {
  // The balance is put straight into the field, with no income or payment involved, which also
  // allows a debt. `DollarsCheck` is then called to bring the stacks in line with it.
  Do("set BankPhone.Balance " + std::to_string(GetParam().balance));
  Do("call BankPhone.DollarsCheck");
  const std::vector<bool> shown = Stacks();
  // Checks the stacks that must be hidden as well as those shown: for a count of 3, indexes 0 to 2
  // are up and 3 and 4 are not.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(shown[static_cast<size_t>(i)], i < GetParam().stacks) << i;
}

INSTANTIATE_TEST_SUITE_P(Bank, DollarStacks, ::testing::ValuesIn(kPiles),
                         [](const auto& c) { return std::string(c.param.name); });

// The first checks run before any step, so the pref, both labels, the stacks and the notice must
// all be updated within the call itself. 1010 is just into the second thousand, so two stacks
// show.
TEST_F(BankTest, IncomeIsStoredAtOnceAndChimesAMomentLater) {
  Do("call BankPhone.AddBalance 1000");
  EXPECT_EQ(Do("pref BankBalance"), "1010.0");
  EXPECT_EQ(Text("BankPhone.BalanceText"), "1,010.00 $");
  EXPECT_EQ(Text("BankPhone.BalanceDesktopText"), "1,010.00 $");
  EXPECT_EQ(Stacks(), (std::vector<bool>{true, true, false, false, false}));
  EXPECT_TRUE(Alerted("Payment received: +1,000.00 $"));
  // Brackets the delay of the sound: still silent after 0.28 s, played by 0.33 s.
  Do("step 0.28");
  EXPECT_EQ(Playing("Income"), 0u);
  Do("step 0.05");
  EXPECT_EQ(Playing("Income"), 1u);
}

// 10 - 2.5 - 5 leaves 2.5, in the pref as well as on the label. The sound is counted after each
// payment, so the single ring must come from `RemoveBalanceWithSound`.
TEST_F(BankTest, PurchasesAreNoticedAndOnlyOneKindRings) {
  Do("call BankPhone.RemoveBalance 2.5");
  EXPECT_TRUE(Alerted("You paid: -2.50 $"));
  EXPECT_EQ(Playing("Purchase"), 0u);
  Do("call BankPhone.RemoveBalanceWithSound 5");
  EXPECT_TRUE(Alerted("You paid: -5.00 $"));
  EXPECT_EQ(Playing("Purchase"), 1u);
  EXPECT_EQ(Do("pref BankBalance"), "2.5");
  EXPECT_EQ(Text("BankPhone.BalanceText"), "2.50 $");
}

// A purchase tried against a given balance: `rule` decides whether the price may equal the
// balance, `sound` whether paying is heard, and `taken` is the expected answer of `Spend`.
struct Purchase {
  const char* name;
  Afford rule;
  float balance;
  float price;
  PaySound sound;
  bool taken;
};

// The shops' two rules differ exactly when the price is the whole balance.
const Purchase kPurchases[] = {
    {"UnderTheBalance", Afford::kPriceBelowBalance, 10, 9.99f, PaySound::kBuy, true},
    {"TheWholeBalanceMustStayUnder", Afford::kPriceBelowBalance, 10, 10, PaySound::kBuy, false},
    {"OverTheBalance", Afford::kPriceBelowBalance, 10, 12, PaySound::kBuy, false},
    {"NothingIsUnderAnEmptyBalance", Afford::kPriceBelowBalance, 0, 0, PaySound::kBuy, false},
    {"TheWholeBalanceMayGo", Afford::kPriceUpToBalance, 10, 10, PaySound::kBuy, true},
    {"ACentOver", Afford::kPriceUpToBalance, 10, 10.01f, PaySound::kBuy, false},
    {"InDebt", Afford::kPriceUpToBalance, -5, 1, PaySound::kBuy, false},
    {"Silent", Afford::kPriceUpToBalance, 10, 4, PaySound::kSilent, true},
    {"SilentRefusal", Afford::kPriceUpToBalance, 3, 4, PaySound::kSilent, false},
};

class Purchases : public BankTest, public ::testing::WithParamInterface<Purchase> {};

// A refused purchase must leave the balance and the pref alone and say that there is not enough
// money; an accepted one must change both and name the price.
TEST_P(Purchases, TakeThePriceOnlyWhenTheRuleAllows) {
  const Purchase& p = GetParam();
  Do("set BankPhone.Balance " + std::to_string(p.balance));
  BankPhone* bank = BankPhone::Instance();
  ASSERT_NE(bank, nullptr);
  // `Spend` both decides and pays: true means that the price has already been taken, so a caller
  // must not deduct it again.
  EXPECT_EQ(bank->Spend(p.price, p.rule, p.sound), p.taken);
  EXPECT_FLOAT_EQ(Balance(), p.taken ? p.balance - p.price : p.balance);
  EXPECT_EQ(Alerted("Not enough money"), !p.taken);
  EXPECT_EQ(Alerted("You paid: -" + FormatN2(p.price) + " $"), p.taken);
  // `kSilent` mutes only the sound. The two notices above are expected by `taken` alone, so a
  // silent purchase still announces its payment and a silent refusal still complains.
  EXPECT_EQ(Playing("Purchase"), p.taken && p.sound == PaySound::kBuy ? 1u : 0u);
  // Setting the field stored nothing, so the pref exists only if `Spend` wrote it; after a refusal
  // it is still absent.
  EXPECT_EQ(Do("pref BankBalance") != "null", p.taken);
}

INSTANTIATE_TEST_SUITE_P(Bank, Purchases, ::testing::ValuesIn(kPurchases),
                         [](const auto& c) { return std::string(c.param.name); });

// The loss is not a fixed amount, so the test accepts a range: from a balance of 100, between 0
// and 80 may be left. The notice is then checked against the loss that really occurred.
TEST_F(BankTest, AHackerTakesAFifthToAllAndSaysHowMuch) {
  Do("set BankPhone.Balance 100");
  Do("call BankPhone.ResetBalance");
  const float left = Balance();
  EXPECT_GE(left, 0);
  // The small excess over 80 leaves room for float rounding when exactly a fifth is taken.
  EXPECT_LE(left, 80.0001f);
  EXPECT_EQ(ShownAlerts().back(), "You paid: -" + FormatN2(100 - left) + " $");
  EXPECT_EQ(Playing("Purchase"), 0u);
}

// How the form answers. `Error` is for an empty field or an amount under the minimum of 10,
// `NotANumber` for text not accepted as an amount, `NoMoney` for an amount over the balance.
enum class Outcome { Error, NotANumber, NoMoney, Accepted };

// What is typed into the form at a given balance, the expected answer, and the balance afterwards,
// which differs from `balance` only when the deposit is accepted.
struct Form {
  const char* name;
  float balance;
  std::string amount;
  Outcome outcome;
  float balanceAfter;
};

// The notation is judged before the size: `-50` is `NotANumber`, not too small, and the overlong
// number is `NotANumber`, not too expensive. `1e3` and `0x20` would be 1000 and 32, both
// affordable from 1010, so only their notation rules them out. A single comma works as a decimal
// point (1010 - 12.5 = 997.5), but a comma together with a point is refused.
const Form kForms[] = {
    {"Empty", 1010, "", Outcome::Error, 1010},
    {"JustUnderTen", 1010, "9.99", Outcome::Error, 1010},
    {"Negative", 1010, "-50", Outcome::NotANumber, 1010},
    {"PointAlone", 1010, ".", Outcome::NotANumber, 1010},
    {"MinusAlone", 1010, "-", Outcome::NotANumber, 1010},
    {"TooLargeForAFloat", 1010, "10000000000000000000000000000000000000000", Outcome::NotANumber, 1010},
    {"MoreThanTheBalance", 10, "10.5", Outcome::NoMoney, 10},
    {"TheWholeBalance", 10, "10", Outcome::Accepted, 0},
    {"Part", 1010, "150", Outcome::Accepted, 860},
    // What a player types is the amount or no amount: never a different number.
    {"DecimalComma", 1010, "12,5", Outcome::Accepted, 997.5f},
    {"DecimalPoint", 1010, "12.5", Outcome::Accepted, 997.5f},
    {"Exponent", 1010, "1e40", Outcome::NotANumber, 1010},
    {"SmallExponent", 1010, "1e3", Outcome::NotANumber, 1010},
    {"Hexadecimal", 1010, "0x20", Outcome::NotANumber, 1010},
    {"GroupedThousands", 1010, "1,000.5", Outcome::NotANumber, 1010},
    {"SpaceInside", 1010, "1 000", Outcome::NotANumber, 1010},
    {"TwoCommas", 1010, "12,,5", Outcome::NotANumber, 1010},
    {"Word", 1010, "inf", Outcome::NotANumber, 1010},
    {"Letters", 1010, "50$", Outcome::NotANumber, 1010},
    {"ABillionWithAnExponent", 1010, "1e9", Outcome::NotANumber, 1010},
    // The balance as the phone shows it (108.25 of 108.248) is the whole balance.
    {"TheBalanceAsShown", 108.248f, "108.25", Outcome::Accepted, 0},
    {"ACentOverTheBalanceAsShown", 108.248f, "108.26", Outcome::NoMoney, 108.248f},
};

// Runs the whole form once per row, each time in a fresh fixture, so a deposit opened by one row
// cannot affect the next.
class DepositForms : public BankTest, public ::testing::WithParamInterface<Form> {};

TEST_P(DepositForms, OpenOnlyForAnAmountFromTenToTheBalance) {
  const Form& form = GetParam();
  // The game starts with 10, so only the difference is added: 98.248 for a balance of 108.248.
  // Rows with a balance of 10 need nothing.
  if (form.balance > 10) Do("call BankPhone.AddBalance " + std::to_string(form.balance - 10));
  OpenBank();
  Deposit(form.amount);
  // Around zero this comparison allows practically no slack, so depositing 108.25 from 108.248
  // must leave exactly 0 and not a debt of 0.002.
  EXPECT_FLOAT_EQ(Balance(), form.balanceAfter);
  const bool accepted = form.outcome == Outcome::Accepted;
  // Each message is compared with the outcome, not just looked for, so a refusal must show its own
  // message and neither of the other two.
  EXPECT_EQ(Shown("DepositError"), form.outcome == Outcome::Error);
  EXPECT_EQ(Shown("DepositNotANumber"), form.outcome == Outcome::NotANumber);
  EXPECT_EQ(Alerted("Not enough money"), form.outcome == Outcome::NoMoney);
  EXPECT_EQ(Shown("BankPhone.DepositButton"), !accepted);
  EXPECT_EQ(Shown("BankPhone.ActiveDepositScreen"), accepted);
  EXPECT_EQ(Shown("BankPhone.DepositScreen"), !accepted);
  // `LastDeposit` is written only when a deposit opens; a refused form must leave it absent.
  EXPECT_EQ(Do("pref LastDeposit") != "null", accepted);
  if (accepted) {
    EXPECT_EQ(Do("pref Deposit"), Do("get BankPhone.DepositAmount"));
    EXPECT_TRUE(Alerted("Done!"));
    EXPECT_EQ(Text("BankPhone.TimeLeft"), "Left: 60 m.");
    // The opening time is a 64-bit tick count, which a float could not hold exactly; in the prefs
    // it is kept as a string of digits.
    const uint64_t opened = Value::parse(Do("get BankPhone.lastDepositOpen")).get<uint64_t>();
    EXPECT_EQ(Value::parse(Do("pref LastDeposit")).get<std::string>(), std::to_string(opened));
    // The subtraction is unsigned, so an opening time ahead of the clock would wrap to a huge
    // number and fail here too. The limit is a thirtieth of a second.
    EXPECT_LE(world().WallTicks() - opened, kTicksPerSecond / 30) << "opened at the click";
  } else {
    EXPECT_EQ(Do("pref Deposit"), "null");
  }
}

INSTANTIATE_TEST_SUITE_P(Bank, DepositForms, ::testing::ValuesIn(kForms),
                         [](const auto& c) { return std::string(c.param.name); });

// The interest, the smallest deposit and the price of a coat, as the game keeps them, in the words
// of both languages.
struct Wording {
  const char* object;
  const char* english;
  const char* russian;
};

// Each amount appears in both number styles, `10.00` and `10,00`. These are literals, so changing
// the interest, the minimum or the price means changing this table as well.
const Wording kWordings[] = {
    {"DepositButton/Terms", "One hour at 9 %. From 10.00 $.", "Один час под 9 %. От 10,00 $."},
    {"DepositScreen/Terms", "One hour at 9 %. From 10.00 $.", "Один час под 9 %. От 10,00 $."},
    {"DepositError", "Enter an amount of at least 10.00 $", "Введите сумму не меньше 10,00 $"},
    {"Palette/Title", "Choose a colour · 5.00 $ a wall", "Выберите цвет · 5,00 $ за стену"},
};

TEST_F(BankTest, TextsStateTheNumbersTheGameKeeps) {
  for (const Wording& w : kWordings) {
    // Both languages' texts are read from the `LanguageEditor` on the object, so the test needs no
    // language switch and the objects need not be visible.
    const std::string editor = std::string(w.object) + ":LanguageEditor.";
    EXPECT_EQ(Value::parse(Do("get " + editor + "EnglishArea")), w.english) << w.object;
    EXPECT_EQ(Value::parse(Do("get " + editor + "RussianArea")), w.russian) << w.object;
  }
}

// The field does not filter or correct anything, not even text the form will refuse. Every entry
// is expected alone, so `type` replaces what was there before.
TEST_F(BankTest, TheFieldKeepsWhatWasTyped) {
  OpenBank();
  ASSERT_EQ(Do("click BankPhone.DepositButton"), "ok");
  for (const char* typed : {"1e40", "0x20", "12,5", "12.5.5"}) {
    ASSERT_EQ(Do(std::string("type DepositField ") + typed), "ok");
    EXPECT_EQ(Value::parse(Do("get DepositField:InputField.text")), typed);
    EXPECT_EQ(Text("DepositField/Text"), typed);
  }
}

// However it was left, cancelled with an amount in it or with the error up, the form comes back
// empty and without the error.
TEST_F(BankTest, TheFormOpensEmptyEveryTime) {
  OpenBank();
  // Five is under the minimum of ten, so this leaves the form open with the error up and the 5
  // still in the field.
  Deposit("5");
  ASSERT_TRUE(Shown("DepositError"));
  // The first pass cancels the form as it stands, with the error showing; the second types 50
  // first, so the form is left with an amount in it. Both must reopen blank.
  for (const char* left : {"", "50"}) {
    if (*left) Do(std::string("type DepositField ") + left);
    ASSERT_EQ(Do("click CancelDeposit"), "ok");
    ASSERT_EQ(Do("click BankPhone.DepositButton"), "ok");
    EXPECT_EQ(Value::parse(Do("get DepositField:InputField.text")), "") << left;
    EXPECT_FALSE(Shown("DepositError")) << left;
  }
}

TEST_F(BankTest, TypingAgainHidesTheError) {
  OpenBank();
  Deposit("5");
  ASSERT_TRUE(Shown("DepositError"));
  // Typing alone must hide the error; the new amount is not submitted.
  Do("type DepositField 50");
  EXPECT_FALSE(Shown("DepositError"));
}

// 150 at 9 % pays 163.50, and 860 + 163.50 = 1023.50.
TEST_F(BankTest, ADepositPaysNinePercentAfterAnHourOfTheWallClock) {
  Do("call BankPhone.AddBalance 1000");
  OpenBank();
  Deposit("150");
  EXPECT_EQ(Text("BankPhone.DepositValueText"), "Deposit amount: 150.00 $");
  EXPECT_EQ(Text("BankPhone.DepositRevenueText"), "You get: 163.50 $");
  // 3597 s and the step of 1.1 s stay just short of the 3600 of an hour, so nothing is paid yet.
  // The next 2 s and 1.1 s pass it. The steps count towards the hour: 3597 + 2 alone would be
  // 3599.
  Do("wallclock 3597");
  Do("step 1.1");
  EXPECT_EQ(Text("BankPhone.TimeLeft"), "Left: < 1 m.");
  EXPECT_FLOAT_EQ(Balance(), 860);
  Do("wallclock 2");
  Do("step 1.1");
  EXPECT_FLOAT_EQ(Balance(), 1023.5f);
  EXPECT_TRUE(Alerted("Your deposit has been paid out"));
  EXPECT_TRUE(Alerted("Payment received: +163.50 $"));
  // After the payout the pref is kept with the value 0 instead of being removed, and 0 means that
  // no deposit is running.
  EXPECT_EQ(Do("pref Deposit"), "0.0");
  EXPECT_TRUE(Shown("BankPhone.DepositButton"));
  EXPECT_FALSE(Shown("BankPhone.ActiveDepositScreen"));
}

TEST_F(BankTest, ADepositThatMaturedWhileClosedPaysOnTheFirstFrame) {
  Do("call BankPhone.AddBalance 1000");
  OpenBank();
  Deposit("100");
  // No step follows, so the payout must happen while the game is being entered: 910 + 109 = 1019.
  ComeBackAfter(7200);
  EXPECT_TRUE(Alerted("Your deposit has been paid out"));
  EXPECT_TRUE(Alerted("Payment received: +109.00 $"));
  EXPECT_FLOAT_EQ(Balance(), 1019);
  EXPECT_EQ(Do("pref Deposit"), "0.0");
  // The bank app has not been opened since the restart, so `Set` reads the object's own flag
  // instead of asking whether it is on screen.
  EXPECT_TRUE(Set("BankPhone.DepositButton"));
}

TEST_F(BankTest, ARunningDepositCarriesOnAfterARestart) {
  Do("call BankPhone.AddBalance 1000");
  OpenBank();
  Deposit("100");
  ComeBackAfter(600);
  Do("step 1.1");
  EXPECT_FALSE(Set("BankPhone.DepositButton"));
  EXPECT_TRUE(Set("BankPhone.ActiveDepositScreen"));
  // Minutes are rounded down: a little over 601 s have passed, which leaves just under 50 minutes.
  EXPECT_EQ(Text("BankPhone.TimeLeft"), "Left: 49 m.");
  EXPECT_EQ(Text("BankPhone.DepositValueText"), "Deposit amount: 100.00 $");
  EXPECT_FLOAT_EQ(Balance(), 910);
}

// A running deposit after the clock has moved, with the three texts its panel should show in one
// language.
struct Remaining {
  const char* name;
  int language;
  const char* moved;  // wall-clock seconds after opening, before the next pass
  const char* timeLeft;
  const char* amount;
  const char* revenue;
};

// Half an hour: 1769 s and the step of 1.1 s leave about 1830 s, or 30.5 minutes, shown as 30.
// Under a minute: 3554 s and the step leave about 45 s, shown as `< 1` rather than 0.
const Remaining kRemaining[] = {
    {"HalfHourEnglish", 0, "wallclock 1769", "Left: 30 m.", "Deposit amount: 150.00 $", "You get: 163.50 $"},
    {"UnderAMinuteEnglish", 0, "wallclock 3554", "Left: < 1 m.", "Deposit amount: 150.00 $", "You get: 163.50 $"},
    {"HalfHourRussian", 1, "wallclock 1769", "Осталось: 30 мин.", "Сумма вклада: 150,00 $", "Вы получите: 163,50 $"},
    {"UnderAMinuteRussian", 1, "wallclock 3554", "Осталось: < 1 мин.", "Сумма вклада: 150,00 $",
     "Вы получите: 163,50 $"},
};

class DepositPanel : public BankTest, public ::testing::WithParamInterface<Remaining> {};

TEST_P(DepositPanel, SaysWhatIsLeftInTheLanguageInEffect) {
  Do("call BankPhone.AddBalance 1000");
  OpenBank();
  Deposit("150");
  // The language is set after the deposit has opened, so the Russian rows also require the panel's
  // existing texts to be rewritten.
  Do("call LanguageManager.SetLanguage " + std::to_string(GetParam().language));
  Do(GetParam().moved);
  Do("step 1.1");
  EXPECT_EQ(Text("BankPhone.TimeLeft"), GetParam().timeLeft);
  EXPECT_EQ(Text("BankPhone.DepositValueText"), GetParam().amount);
  EXPECT_EQ(Text("BankPhone.DepositRevenueText"), GetParam().revenue);
}

INSTANTIATE_TEST_SUITE_P(Bank, DepositPanel, ::testing::ValuesIn(kRemaining),
                         [](const auto& c) { return std::string(c.param.name); });

// Neither an early payout nor a wait on a clock that may be far off: the hour starts again.
TEST_F(BankTest, AClockPutBackStartsTheHourAgain) {
  Do("call BankPhone.AddBalance 1000");
  OpenBank();
  Deposit("100");
  Do("wallclock 1200");
  Do("step 1.1");
  // 1200 s forward and 3000 s back puts the clock about half an hour before the deposit opened.
  Do("wallclock -3000");
  Do("step 1.1");
  EXPECT_FLOAT_EQ(Balance(), 910);
  EXPECT_TRUE(Shown("BankPhone.ActiveDepositScreen"));
  // The hour has just restarted, and the little time since then already rounds 60 minutes down to
  // 59.
  EXPECT_EQ(Text("BankPhone.TimeLeft"), "Left: 59 m.");
  const uint64_t restarted = Value::parse(Do("get BankPhone.lastDepositOpen")).get<uint64_t>();
  // The new start must be stored too, otherwise a restart of the game would bring back the one
  // ahead of the clock.
  EXPECT_EQ(Value::parse(Do("pref LastDeposit")).get<std::string>(), std::to_string(restarted));
  // A full hour from the new start is enough for the payout, although the clock is then only about
  // half an hour past the original opening.
  Do("wallclock 3600");
  Do("step 1.1");
  EXPECT_FLOAT_EQ(Balance(), 1019);
}

TEST_F(BankTest, AClockPutBackWhileClosedNeitherPaysNorLosesTheDeposit) {
  Do("call BankPhone.AddBalance 1000");
  OpenBank();
  Deposit("100");
  // A day back, so the stored start now lies in the future.
  ComeBackAfter(-86400);
  EXPECT_FLOAT_EQ(Balance(), 910);
  EXPECT_FALSE(Set("BankPhone.DepositButton"));
  // 3700 s is enough only if the previous visit moved the start to the earlier clock and stored
  // it; counted from the original start, the deposit would still have nearly a day to run.
  ComeBackAfter(3700);
  EXPECT_FLOAT_EQ(Balance(), 1019);
}

// With no deposit running, a start time ahead of the clock, or one inside the last hour, is
// nothing to wait for: the form is there, no panel counts down, and nothing is paid.
TEST_F(BankTest, NoDepositMeansNoPanelWhateverTheLastStart) {
  // The order matters: prefs survive the restart and nothing here removes a key, so the cases
  // without `Deposit` must come before those that set it. In the last one the text `100` has to
  // count as no deposit, or a panel would be counting down.
  const struct {
    const char* name;
    int64_t startSeconds;  // from now
    const char* deposit;   // the setpref value of Deposit, or nothing (left absent)
  } cases[] = {
      {"AheadOfTheClock", 100, nullptr},
      {"AMinuteAgo", -60, nullptr},
      {"AMinuteAgoWithANoughtDeposit", -60, "float 0"},
      {"AMinuteAgoWithADepositOfText", -60, "string 100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Signed arithmetic, because `startSeconds` may be negative; multiplied as unsigned, -60 would
    // wrap to a huge number.
    const int64_t start =
        static_cast<int64_t>(world().WallTicks()) + c.startSeconds * static_cast<int64_t>(kTicksPerSecond);
    Do("setpref LastDeposit string " + std::to_string(start));
    if (c.deposit) Do(std::string("setpref Deposit ") + c.deposit);
    // The prefs are read as the game comes back, so the values set above take effect here, with
    // the clock left where it is.
    ComeBackAfter(0);
    Do("step 1.1");
    EXPECT_TRUE(Set("BankPhone.DepositButton"));
    EXPECT_FALSE(Set("BankPhone.ActiveDepositScreen"));
    EXPECT_FLOAT_EQ(Balance(), 10);
  }
}

// A stored balance or deposit the game could never have written is logged and replaced by its
// default when the bank reads it.
TEST_F(BankTest, AStoredBalanceOrDepositOutOfRangeReadsAsItsDefault) {
  // Both values have the right type but are negative, so it is their range that gets them
  // rejected. The defaults are 10 for the balance and 0 for the deposit.
  Do("setpref BankBalance float -250");
  Do("setpref Deposit float -40");
  Do("log");
  ComeBackAfter(0);
  EXPECT_EQ(Balance(), 10);
  EXPECT_EQ(Text("BankPhone.BalanceText"), "10.00 $");
  EXPECT_EQ(Do("get BankPhone.DepositValue"), "0.0");
  const std::string log = Do("log");
  // The log reply is searched as raw JSON, not parsed as in `Text`, so the quotes around the
  // pref's name appear with a backslash before them.
  EXPECT_NE(log.find("\\\"BankBalance\\\" holds -250, which the game never writes; reading it as 10"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("\\\"Deposit\\\" holds -40"), std::string::npos) << log;
}

// The bank takes no amount that is not a finite number of dollars or more.
TEST_F(BankTest, OperationsRefuseNegativeAndNonFiniteAmounts) {
  Do("set BankPhone.Balance 100");
  Do("log");
  // All three operations get every amount. 1e39 is past the largest float, about 3.4e38, so it
  // stands for an infinite amount of either sign.
  for (const char* operation : {"AddBalance", "RemoveBalance", "RemoveBalanceWithSound"}) {
    for (const char* amount : {"-5", "1e39", "-1e39"}) {
      // The command still answers `ok`: a refusal shows only in the log and in the unchanged
      // balance.
      EXPECT_EQ(Do(std::string("call BankPhone.") + operation + " " + amount), "ok") << operation << " " << amount;
      EXPECT_EQ(Balance(), 100) << operation << " " << amount;
    }
  }
  const std::string log = Do("log");
  EXPECT_NE(log.find("AddBalance refused the amount -5"), std::string::npos) << log;
  EXPECT_NE(log.find("RemoveBalanceWithSound refused"), std::string::npos) << log;
  // The 100 was set in the field only, so a pref appearing here would mean that a refused
  // operation had saved the balance.
  EXPECT_EQ(Do("pref BankBalance"), "null") << "nothing was written";
}

// Income past the float range stops at the largest balance, which the labels still write out.
TEST_F(BankTest, ABalancePastTheFloatRangeStopsAtTheLargest) {
  // 3e38 + 3e38 is 6e38, past the float maximum of about 3.4e38, so an unchecked sum would be
  // infinite. The balance and its pref must both hold exactly the maximum.
  Do("set BankPhone.Balance 3e38");
  Do("call BankPhone.AddBalance 3e38");
  EXPECT_EQ(Balance(), std::numeric_limits<float>::max());
  EXPECT_EQ(Value::parse(Do("pref BankBalance")).get<float>(), std::numeric_limits<float>::max());
  EXPECT_EQ(Text("BankPhone.BalanceText"), FormatN2(std::numeric_limits<float>::max(), 0) + " $");
  EXPECT_EQ(Text("BankPhone.BalanceText").find("Infinity"), std::string::npos);
}

}  // namespace
}  // namespace fl::test
