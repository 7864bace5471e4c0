// Money reads one way wherever the game shows it: with two decimals, grouped and marked as the
// language writes numbers, and the dollar sign after a space. The balance on the phone and the
// desktop, the money notices, the slot machine's win, a running deposit, the computer's upgrade
// price and every price and limit in the screens' texts are gathered from the labels of the scene
// in each language; none states an amount any other way.
#include <regex>
#include <string>
#include <vector>

#include "platform/ui/label.h"
#include "settings/language_editor.h"
#include "support/desktop_fixture.h"

namespace fl::test {
namespace {

struct MoneyForm {
  const char* name;
  int language;
  const char* amount;  // the one form of an amount, as a regular expression
  // Amounts the screens set up below must show, each in that form.
  std::vector<std::string> shown;
};

const MoneyForm kForms[] = {
    {"English",
     0,
     R"([-+]?\d{1,3}(,\d{3})*\.\d{2} \$)",
     {"1,126.75 $", "+0.25 $", "-5.00 $", "WON: 0.25 $", "Deposit amount: 108.25 $", "You get: 117.99 $", "800.00 $",
      "From 10.00 $", "Choose a colour · 5.00 $ a wall", "9.99 $", "250.00 $"}},
    {"Russian",
     1,
     "[-+]?\\d{1,3}(\u00A0\\d{3})*,\\d{2} \\$",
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
  const std::regex amount(form.amount);
  // A digit beside a dollar sign once the well-formed amounts are taken out is an amount written
  // some other way ("5 $", "-5.00$", "$ 4.00", "30.2257 $").
  const std::regex stray(R"(\d\s*\$|\$\s*\d)");
  for (const std::string& text : texts) {
    const std::string rest = std::regex_replace(text, amount, "#");
    EXPECT_FALSE(std::regex_search(rest, stray)) << "\"" << text << "\"";
  }
  for (const std::string& wanted : form.shown) {
    bool found = false;
    for (const std::string& text : texts) found = found || text.find(wanted) != std::string::npos;
    EXPECT_TRUE(found) << "nothing on screen reads \"" << wanted << "\"";
  }
  EXPECT_EQ(Text("BankPhone.BalanceText"), form.shown[0]);
  EXPECT_EQ(Text("BankPhone.BalanceDesktopText"), form.shown[0]);
  const std::string cost = Text("DesktopUpgrade.UpgradeCostText");
  EXPECT_TRUE(std::regex_search(cost, amount)) << "\"" << cost << "\"";
}

INSTANTIATE_TEST_SUITE_P(Languages, MoneyTexts, ::testing::ValuesIn(kForms),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace fl::test
