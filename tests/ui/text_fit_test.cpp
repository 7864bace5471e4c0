// Texts keep inside their boxes in both languages: the longest ones the game shows (the balance at
// its largest, the longest alerts, the tool wheel's title, the pause menu's position buttons, the
// deposit error), laid out as they are drawn, put every glyph inside the label's rectangle.
#include <string>
#include <vector>

#include "content/alert_strings.h"
#include "money/bank_phone.h"
#include "platform/render/screen.h"
#include "platform/render/text_layout.h"
#include "platform/render/utf8.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_layout.h"
#include "support/game_fixture.h"

namespace fl::test {
namespace {

struct Setting {
  const char* name;
  int language;
  int width, height;
};

const Setting kSettings[] = {{"English720p", 0, 1280, 720},
                             {"Russian720p", 1, 1280, 720},
                             {"English1080p", 0, 1920, 1080},
                             {"Russian1080p", 1, 1920, 1080}};

class TextFit : public GameTest, public ::testing::WithParamInterface<Setting> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EnterGame(GetParam().language));
    SetScreenSize(world(), GetParam().width, GetParam().height);
  }

  // Shows the object with every holder above it, as its screen would when open.
  void Reveal(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->parent()) o->SetActive(true);
  }
  void Reveal(const std::string& path) {
    SceneObject* object = world().Find(path);
    ASSERT_TRUE(object) << path;
    Reveal(object);
  }

  // The numbered alert whose text in the language in effect is the widest.
  int LongestAlert() const {
    TextSettings s;
    s.pixelSize = 28;
    int longest = 0;
    float widest = 0;
    for (int id = 0; id < alert::kCount; ++id) {
      const LocalText& t = kAlertTexts[static_cast<size_t>(id)];
      const float width = LayOutText(GetParam().language == 0 ? t.en : t.ru, s).width;
      if (width > widest) {
        widest = width;
        longest = id;
      }
    }
    return longest;
  }

  // Every glyph of the label, laid out for its rectangle as drawing lays it out, lies inside it.
  void ExpectFits(Label* label, const std::string& what) {
    ASSERT_TRUE(label) << what;
    const UiFrame frame = LayOutUi(world());
    const UiNode* node = frame.Find(&label->object());
    ASSERT_TRUE(node) << what << " is not on screen";
    const float ppu = frame.scale.pixelsPerUnit;
    const Vec2 box = node->rect.size() * ppu;
    const TextLayout& layout = label->Layout(box.x, box.y, ppu);
    ASSERT_FALSE(layout.glyphs.empty()) << what << " shows nothing";
    constexpr float kSlack = 0.5f;
    for (const PlacedGlyph& g : layout.glyphs) {
      const float top = label->VerticalOffset() + g.y;
      const bool inside = g.x >= -kSlack && g.x + static_cast<float>(g.glyph->width) <= box.x + kSlack &&
                          top >= -kSlack && top + static_cast<float>(g.glyph->height) <= box.y + kSlack;
      ASSERT_TRUE(inside) << what << " \"" << label->text << "\": a glyph at (" << g.x << ", " << top << ") size "
                          << g.glyph->width << " x " << g.glyph->height << " leaves its " << box.x << " x " << box.y
                          << " box";
    }
    // A word is never cut: a new line starts only after a space.
    const std::u32string text = DecodeUtf8(label->text);
    for (size_t k = 1; k < text.size() && k < layout.carets.size(); ++k) {
      if (layout.carets[k].line == layout.carets[k - 1].line) continue;
      EXPECT_TRUE(text[k - 1] == U' ' || text[k - 1] == U'\n')
          << what << " \"" << label->text << "\" breaks inside a word";
    }
  }

  Label* LabelAt(const std::string& path) {
    SceneObject* object = world().Find(path);
    return object ? object->GetComponent<Label>() : nullptr;
  }
};

TEST_P(TextFit, TheBalanceAtTenAndAtItsLargest) {
  BankPhone* bank = BankPhone::Instance();
  ASSERT_TRUE(bank && bank->BalanceText && bank->BalanceDesktopText);
  Reveal(&bank->BalanceText->object());
  Reveal(&bank->BalanceDesktopText->object());
  ExpectFits(bank->BalanceText, "the balance at $10");
  Do("call BankPhone.AddBalance 999999990");  // a float's nearest: a thousand million
  ExpectFits(bank->BalanceText, "the largest balance");
  ExpectFits(bank->BalanceDesktopText, "the largest desktop balance");
}

TEST_P(TextFit, TheLongestAlertsAndTheLargestAmounts) {
  const std::vector<std::string> raises = {"call Alerts.SetAlert " + std::to_string(LongestAlert()),
                                           "call Alerts.SetPaycheckAlert 999999990",
                                           "call Alerts.SetRemoveBalanceAlert 999999990"};
  for (const std::string& raise : raises) ASSERT_EQ(Do(raise), "ok");
  Do("step 0.5");
  for (int box = 0; box < 3; ++box) ExpectFits(LabelAt("AlertBox" + std::to_string(box) + "/Text"), raises[box]);
}

TEST_P(TextFit, TheToolWheelTitle) {
  Reveal("UserSelector/Hub/Title");
  Do("frames 1");
  ExpectFits(LabelAt("UserSelector/Hub/Title"), "the tool wheel's title");
}

TEST_P(TextFit, ThePositionButtonsAndTheDepositError) {
  for (const char* path : {"SaveButton/Label", "LoadButton/Label", "DepositError"}) {
    Reveal(path);
    Do("frames 1");
    ExpectFits(LabelAt(path), path);
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, TextFit, ::testing::ValuesIn(kSettings),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace fl::test
