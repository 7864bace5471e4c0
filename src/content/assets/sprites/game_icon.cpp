// The game's own icon, for the window, the desktop's menus and the package: a small lit flat on
// the rounded tile of the phone's apps, drawn at any size so each icon size is sharp.
#include "content/assets/assets.h"
#include "content/assets/sprites/common.h"

namespace fl::assets {

ImageData GameIcon(int size) {
  return DrawIcon(size, [](Canvas& c) {
    const Rgba top = Hex(0xffb347), bottom = Hex(0xe05a47);
    AppTile(c, top, bottom);
    const Polygon roof{{{0.2f, 0.47f}, {0.5f, 0.2f}, {0.8f, 0.47f}}};
    const RoundRect walls = RectFrom(0.27f, 0.44f, 0.73f, 0.78f, 0.02f);
    Glyphs(c, kWhite, roof, walls);
    // One window lit in the evening and the front door.
    c.Fill(RectFrom(0.34f, 0.5f, 0.49f, 0.63f, 0.015f), palette::kYellow);
    c.Fill(RectFrom(0.55f, 0.55f, 0.67f, 0.78f, 0.015f), Mix(top, bottom, 0.6f));
  });
}

}  // namespace fl::assets
