// The slot machine in the casino window on the computer: the win label over three reels, the bet
// and the spin button under them, the pay table beside them, and the show of a jackpot.
//
// A reel is a window onto a strip of symbols hanging from its top. At rest the strip's top cell
// fills the window; a spin lifts the strip to its start, where the window shows the strip's last
// cell (the symbol it rested on), and runs it down again. The start heights differ so that the
// reels stop from left to right.
#include <array>
#include <string>

#include "content/assets/names.h"
#include "content/casino_strings.h"
#include "kit/builder.h"
#include "kit/desktop_apps.h"
#include "kit/scene_parts.h"
#include "money/casino_row_spin.h"
#include "money/money_module.h"
#include "platform/audio/audio_clip.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "ui/number_format.h"
#include "ui/top_down_ui_animation.h"

namespace fl {
namespace {

constexpr Color kCasinoFelt = Color::FromBytes(36, 14, 44);
constexpr Color kCasinoPanel = Color::FromBytes(56, 24, 66);
constexpr Color kCasinoGold = Color::FromBytes(236, 178, 40);
constexpr Color kCasinoShine = Color::FromBytes(255, 226, 92);
constexpr Color kCasinoReelFace = Color::FromBytes(252, 246, 232);
constexpr Color kCasinoInk{1, 1, 1, 1};
constexpr Color kCasinoInkDim = Color::FromBytes(206, 186, 214);
constexpr Color kCasinoSpin = Color::FromBytes(214, 38, 64);
constexpr Color kCasinoBetButton = Color::FromBytes(92, 48, 108);

constexpr float kMachineX = -190;  // the reels' column, left of the pay table
constexpr float kCellWidth = 220;
constexpr float kCellHeight = 200;
constexpr float kSymbolSize = 168;
constexpr float kReelSpacing = 270;
constexpr float kOutlineBorder = 10;

// Per reel: how many cells its start lies above rest (so how long it runs), and its filler
// symbols, which pass by between the last rest and the next.
struct ReelLayout {
  int startCells;
  std::array<int, 7> fillers;
};
constexpr std::array<ReelLayout, 3> kReels = {{
    {5, {4, 1, 6, 2, 5, 0, 3}},
    {9, {2, 6, 0, 4, 3, 5, 1}},
    {13, {5, 3, 1, 6, 0, 2, 4}},
}};

// The pay table's rows, the richest symbol first.
constexpr std::array<int, CasinoRowSpin::kSymbolCount> kPayTableOrder = {6, 3, 4, 1, 5, 2, 0};

struct BuiltReel {
  SceneObject* strip = nullptr;
  SceneObject* start = nullptr;
  SceneObject* outline = nullptr;
  std::array<Image*, 3> results{};  // the top cells, own symbol first (reel 3 has three)
  Image* last = nullptr;
};

Image& SymbolCell(Ui strip, int cell, int symbol) {
  return strip.Child("CasinoCell" + std::to_string(cell))
      .Anchor(0.5f, 1)
      .At(0, -kCellHeight * static_cast<float>(cell) - (kCellHeight - kSymbolSize) / 2)
      .Size(kSymbolSize, kSymbolSize)
      .Icon(assets::kSlotSymbols[static_cast<size_t>(symbol)])
      .image();
}

// Reel `index` (0 to 2): its outline behind its window, the window and the strip in it. The
// strip's top cells show the symbols of this reel and of the reels left of it, which reel 3
// thus runs past just before it stops.
BuiltReel BuildReel(Ui frame, int index) {
  const ReelLayout& layout = kReels[static_cast<size_t>(index)];
  const std::string number = std::to_string(index + 1);
  const float x = kReelSpacing * static_cast<float>(index - 1);
  BuiltReel reel;
  reel.outline = &frame.Child("WonRowOutline_" + number)
                      .Anchor(0.5f, 0.5f)
                      .At(x, 0)
                      .Size(kCellWidth + 2 * kOutlineBorder, kCellHeight + 2 * kOutlineBorder)
                      .Box(kCasinoShine)
                      .Passive()
                      .Active(false)
                      .object();
  Ui window = frame.Child("CasinoReel_" + number).Anchor(0.5f, 0.5f).At(x, 0).Size(kCellWidth, kCellHeight);
  window.Box(kCasinoReelFace).Passive();
  window.Add<RectMask>();
  const float startHeight = kCellHeight * static_cast<float>(layout.startCells);
  reel.start = &window.Child("startPos_" + number).Anchor(0.5f, 1).At(0, startHeight).Size(kCellWidth, 0).object();
  const int cells = layout.startCells + 1;
  Ui strip = window.Child("row_" + number).Anchor(0.5f, 1).Size(kCellWidth, kCellHeight * static_cast<float>(cells));
  reel.strip = &strip.object();
  for (int cell = 0; cell < cells; ++cell) {
    const int filler = layout.fillers[static_cast<size_t>(cell) % layout.fillers.size()];
    // At rest all reels show the first symbol: the machine's results start there.
    const bool shown = cell <= index || cell == cells - 1;
    Image& image = SymbolCell(strip, cell, shown ? 0 : filler);
    if (cell <= index) reel.results[static_cast<size_t>(cell)] = &image;
    if (cell == cells - 1) reel.last = &image;
  }
  return reel;
}

void BuildReels(Ui machine, CasinoRowSpin& slot) {
  Ui frame = machine.Child("CasinoReels").Anchor(0.5f, 1).At(kMachineX, -140).Size(860, 290).Box(kCasinoGold);
  frame.Child("CasinoReelsInner").Stretch(10).Box(kCasinoFelt).Passive();
  const BuiltReel one = BuildReel(frame, 0);
  const BuiltReel two = BuildReel(frame, 1);
  const BuiltReel three = BuildReel(frame, 2);
  slot.row_1 = one.strip;
  slot.row_2 = two.strip;
  slot.row_3 = three.strip;
  slot.startPos_1 = one.start;
  slot.startPos_2 = two.start;
  slot.startPos_3 = three.start;
  slot.WonRowOutline_1 = one.outline;
  slot.WonRowOutline_2 = two.outline;
  slot.WonRowOutline_3 = three.outline;
  slot.LastResultImage_1 = one.last;
  slot.LastResultImage_2 = two.last;
  slot.LastResultImage_3 = three.last;
  // The top cell shows the reel's own symbol; the cells under it, the reels to its left.
  slot.row_1_1_result_imag = one.results[0];
  slot.row_2_2_result_image = two.results[0];
  slot.row_2_1_result_image = two.results[1];
  slot.row_3_3_result_image = three.results[0];
  slot.row_3_2_result_image = three.results[1];
  slot.row_3_1_result_image = three.results[2];
}

void BuildBetAndSpin(Ui machine, CasinoRowSpin& slot) {
  SceneObject& self = slot.object();
  const TextStyle sign = style::kSign.In(kCasinoInk);
  machine.Child("CasinoBetDown")
      .Anchor(0.5f, 1)
      .At(kMachineX - 260, -470)
      .Size(100, 100)
      .Button(kCasinoBetButton)
      .Caption(text::CasinoBetDown, sign)
      .Calls(self, "ChangeBet", Value(-1));
  Ui bet = machine.Child("CasinoBet").Anchor(0.5f, 1).At(kMachineX, -470).Size(380, 100).Box(kCasinoPanel);
  slot.BetText = &bet.Child("BetText").Stretch(12).Words("", style::kTitleSmall.In(kCasinoInk)).label();
  machine.Child("CasinoBetUp")
      .Anchor(0.5f, 1)
      .At(kMachineX + 260, -470)
      .Size(100, 100)
      .Button(kCasinoBetButton)
      .Caption(text::CasinoBetUp, sign)
      .Calls(self, "ChangeBet", Value(1));
  machine.Child("CasinoSpin")
      .Anchor(0.5f, 1)
      .At(kMachineX, -610)
      .Size(500, 130)
      .Button(kCasinoSpin)
      .Caption(text::CasinoSpin, style::kSignPlus.In(kCasinoInk))
      .Calls(self, "SPIN");
}

FilledText PayMultipleText(float multiple) { return Filled(text::CasinoTimes, {FormatPlain(multiple)}); }

void BuildPayTable(Ui machine) {
  Ui table = machine.Child("CasinoPayTable").Anchor(1, 1).At(-36, -28).Size(400, 748).Box(kCasinoPanel);
  table.Child("Title").Anchor(0.5f, 1).At(0, -18).Size(360, 56).Text(text::CasinoPayTable,
                                                                     style::kHeadingSmall.In(kCasinoGold));
  const TextStyle header = style::kLabel.Bold().In(kCasinoInkDim);
  table.Child("TwoAlike").Anchor(0, 1).At(150, -84).Size(120, 40).Text(text::CasinoTwoAlike, header);
  table.Child("ThreeAlike").Anchor(0, 1).At(270, -84).Size(120, 40).Text(text::CasinoThreeAlike, header);
  const TextStyle pays = style::kButton.In(kCasinoInk);
  for (size_t i = 0; i < kPayTableOrder.size(); ++i) {
    const int symbol = kPayTableOrder[i];
    const CasinoRowSpin::Payout& payout = CasinoRowSpin::kPayouts[static_cast<size_t>(symbol)];
    Ui row = table.Child("Pays" + std::to_string(symbol))
                 .Anchors({0, 1}, {1, 1})
                 .Pivot(0.5f, 1)
                 .At(0, -130 - 80 * static_cast<float>(i))
                 .Size(-24, 72);
    row.Child("Symbol").Anchor(0, 0.5f).At(16, 0).Size(64, 64).Icon(assets::kSlotSymbols[static_cast<size_t>(symbol)]);
    row.Child("Two").Anchor(0, 0.5f).At(138, 0).Size(120, 60).Text(PayMultipleText(payout.two), pays);
    row.Child("Three").Anchor(0, 0.5f).At(258, 0).Size(120, 60).Text(PayMultipleText(payout.three),
                                                                     style::kButton.In(kCasinoShine));
  }
  table.Child("Note").Anchor(0.5f, 0).At(0, 18).Size(360, 40).Text(text::CasinoPayNote,
                                                                   style::kCaption.In(kCasinoInkDim));
}

// Gold round the reels, coins bobbing at its corners and sparkles over the reels.
SceneObject& BuildJackpotEffects(Ui machine) {
  Ui effects = machine.Child("JackpotWonEffects").Stretch();
  Ui ring = effects.Child("CasinoJackpotRing").Anchor(0.5f, 1).At(kMachineX, -124).Size(892, 322);
  const Color glow = Color::FromBytes(255, 226, 92, 200);
  ring.Child("Top").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, 12).Box(glow).Passive();
  ring.Child("Bottom").Anchors({0, 0}, {1, 0}).Pivot(0.5f, 0).Size(0, 12).Box(glow).Passive();
  ring.Child("Left").Anchors({0, 0}, {0, 1}).Pivot(0, 0.5f).Size(12, 0).Box(glow).Passive();
  ring.Child("Right").Anchors({1, 0}, {1, 1}).Pivot(1, 0.5f).Size(12, 0).Box(glow).Passive();
  struct Bob {
    const char* sprite;
    float x, y, size, rise, seconds;
  };
  constexpr std::array<Bob, 8> kBobs = {{
      {"Coin", kMachineX - 430, -112, 64, 18, 0.45f},
      {"Coin", kMachineX + 430, -112, 64, 18, 0.55f},
      {"Coin", kMachineX - 360, -430, 60, 18, 0.5f},
      {"Coin", kMachineX + 360, -430, 60, 18, 0.65f},
      {"UpgradeSparkle", kMachineX - 270, -150, 60, 14, 0.35f},
      {"UpgradeSparkle", kMachineX, -134, 72, 18, 0.3f},
      {"UpgradeSparkle", kMachineX + 270, -150, 60, 14, 0.4f},
      {"UpgradeSparkle", kMachineX + 130, -420, 52, 12, 0.45f},
  }};
  for (size_t i = 0; i < kBobs.size(); ++i) {
    const Bob& bob = kBobs[i];
    Ui piece = effects.Child("Shine" + std::to_string(i)).Anchor(0.5f, 1).At(bob.x, bob.y).Size(bob.size, bob.size);
    piece.Icon(bob.sprite).Passive();
    piece.Add<TopDownUIAnimation>([&](TopDownUIAnimation& a) {
      a.MoveY = bob.y + bob.rise;
      a._duration = bob.seconds;
    });
  }
  effects.Active(false);
  return effects.object();
}

void BuildCasino(SceneParts& parts) {
  SceneObject* window = parts.Get(*desktop::kCasinoApp.window);
  if (!window) return;
  Ui machine = Ui(*window).Child("CasinoMachine").Stretch().Box(kCasinoFelt);
  CasinoRowSpin& slot = machine.Add<CasinoRowSpin>([](CasinoRowSpin& s) {
    for (const std::string_view name : assets::kSlotSymbols) s.rowSprites.push_back(Sprite::FindByName(name));
    s.StopRotateClip = AudioClip::FindByName("SlotStop");
    s.ShortWonClip = AudioClip::FindByName("ShortWin");
    s.LongWonClip = AudioClip::FindByName("LongWin");
  });
  slot.WonText = &machine.Child("WonText")
                      .Anchor(0.5f, 1)
                      .At(kMachineX, -24)
                      .Size(880, 100)
                      .Words("", style::kDisplay.In(kCasinoGold))
                      .label();
  BuildReels(machine, slot);
  BuildBetAndSpin(machine, slot);
  BuildPayTable(machine);
  slot.JackpotWonEffects = &BuildJackpotEffects(machine);
}

}  // namespace

const ScenePart kCasinoPart{"casino", BuildCasino, nullptr};

}  // namespace fl
