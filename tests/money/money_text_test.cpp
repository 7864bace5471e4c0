// Money reads one way wherever the game shows it: with two decimals, grouped and marked as the
// language writes numbers, and the dollar sign after a space. The balance on the phone and the
// desktop, the money notices, the slot machine's win, a running deposit, the computer's upgrade
// price and every price and limit in the screens' texts are gathered from the labels of the scene
// in each language; none states an amount any other way.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/label.h"
#include "settings/language_editor.h"
#include "support/desktop_fixture.h"

namespace fl::test {
namespace {

struct MoneyForm {
  const char* name;
  int language;
  std::string_view group;    // between groups of three digits
  std::string_view decimal;  // before the cents
  // Amounts the screens set up below must show, each in that form.
  std::vector<std::string> shown;
};

bool Digits(std::string_view s, size_t low, size_t high) {
  return s.size() >= low && s.size() <= high && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// "1,234.50" in English, "1 234,50" in Russian, a sign before it or not.
bool WellFormed(std::string_view number, const MoneyForm& form) {
  if (!number.empty() && (number[0] == '-' || number[0] == '+')) number.remove_prefix(1);
  const size_t mark = number.rfind(form.decimal);
  if (mark == std::string_view::npos || !Digits(number.substr(mark + form.decimal.size()), 2, 2)) return false;
  std::string_view whole = number.substr(0, mark);
  for (size_t first = 1;; first = 3) {
    const size_t cut = whole.find(form.group);
    if (cut == std::string_view::npos) return Digits(whole, first, 3);
    if (!Digits(whole.substr(0, cut), first, 3)) return false;
    whole.remove_prefix(cut + form.group.size());
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What is wrong with the amounts a text states, each beside a dollar sign: a number with the sign
// before it ("$ 4.00"), without a space before the sign ("-5.00$"), or not in the one form ("5 $",
// "30.2257 $"). A sign with no number beside it names the unit ("Amount, $") and is left alone.
std::vector<std::string> Misspelt(std::string_view text, const MoneyForm& form) {
  std::vector<std::string> faults;
  for (size_t sign = text.find('$'); sign != std::string_view::npos; sign = text.find('$', sign + 1)) {
    size_t after = sign + 1;
    if (after < text.size() && text[after] == ' ') ++after;
    if (after < text.size() && IsDigit(text[after])) faults.push_back("a number after the dollar sign");
    const size_t end = sign > 0 && text[sign - 1] == ' ' ? sign - 1 : sign;
    size_t start = end;
    // Back over the digits, the marks and the no-break space (two bytes) of the number.
    while (start > 0) {
      const char c = text[start - 1];
      if (IsDigit(c) || c == ',' || c == '.' || c == '-' || c == '+') {
        --start;
      } else if (start > 1 && text.substr(start - 2, 2) == "\u00A0") {
        start -= 2;
      } else {
        break;
      }
    }
    const std::string_view number = text.substr(start, end - start);
    if (number.find_first_of("0123456789") == std::string_view::npos) continue;
    if (end == sign) faults.push_back("no space before the dollar sign");
    if (!WellFormed(number, form)) faults.emplace_back(number).append(" is not the form");
  }
  return faults;
}

const MoneyForm kMoneyForms[] = {
    {"English",
     0,
     ",",
     ".",
     {"1,126.75 $", "+0.25 $", "-5.00 $", "WON: 0.25 $", "Deposit amount: 108.25 $", "You get: 117.99 $", "800.00 $",
      "From 10.00 $", "Choose a colour · 5.00 $ a wall", "9.99 $", "250.00 $"}},
    {"Russian",
     1,
     "\u00A0",
     ",",
     {"1\u00A0126,75 $", "+0,25 $", "-5,00 $", "Выигрыш: 0,25 $", "Сумма вклада: 108,25 $", "Вы получите: 117,99 $",
      "800,00 $", "От 10,00 $", "Выберите цвет · 5,00 $ за стену", "9,99 $", "250,00 $"}},
};

class MoneyTexts : public DesktopTest, public ::testing::WithParamInterface<MoneyForm> {
 protected:
  // Every text of the scene's labels in the language, shown or not (a static label writes its
  // text of the language in effect when it is next shown), and of the alerts up now.
  std::vector<std::string> Texts(int language) {
    std::vector<std::string> texts = ShownAlerts();
    for (const Label* label : world().FindObjectsOfType<Label>(true)) {
      const LanguageEditor* both = label->object().GetComponent<LanguageEditor>();
      texts.push_back(!both ? label->text : language == 1 ? both->RussianArea : both->EnglishArea);
    }
    return texts;
  }
};

TEST_P(MoneyTexts, EveryAmountOnScreenIsWrittenOneWay) {
  const MoneyForm& form = GetParam();
  ASSERT_NO_FATAL_FAILURE(EnterGame(form.language));
  Do("step 2");
  Do("set BankPhone.Balance 1234.5");
  ASSERT_EQ(Do("call BankPhone.AddBalance 0.25"), "ok");
  ASSERT_EQ(Do("call Alerts.SetRemoveBalanceAlert 5"), "ok");
  // A win of a quarter of the bet of 1, paid in.
  ASSERT_EQ(Do("call CasinoRowSpin.SetWonResult 0"), "ok");
  // A deposit of the balance's cents, running.
  OpenBank();
  Deposit("108.25");
  Do("step 1.1");
  ASSERT_EQ(Do("call InputManager.Phone"), "ok");
  Do("step 0.6");
  // The computer's upgrade panel.
  Sit();
  OpenWindow("UpgradeIcon");

  const std::vector<std::string> texts = Texts(form.language);
  for (const std::string& text : texts) {
    for (const std::string& fault : Misspelt(text, form)) ADD_FAILURE() << "\"" << text << "\": " << fault;
  }
  for (const std::string& wanted : form.shown) {
    bool found = false;
    for (const std::string& text : texts) found = found || text.find(wanted) != std::string::npos;
    EXPECT_TRUE(found) << "nothing on screen reads \"" << wanted << "\"";
  }
  EXPECT_EQ(Text("BankPhone.BalanceText"), form.shown[0]);
  EXPECT_EQ(Text("BankPhone.BalanceDesktopText"), form.shown[0]);
  const std::string cost = Text("DesktopUpgrade.UpgradeCostText");
  EXPECT_NE(cost.find('$'), std::string::npos) << "\"" << cost << "\" states its amount as money";
  EXPECT_TRUE(Misspelt(cost, form).empty()) << "\"" << cost << "\"";
}

INSTANTIATE_TEST_SUITE_P(Languages, MoneyTexts, ::testing::ValuesIn(kMoneyForms),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace fl::test
