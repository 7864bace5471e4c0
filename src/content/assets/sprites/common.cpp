/*
 * Paints the two icon backings in the same order, shadow, gradient body, then a faint white sheen
 * clipped to the body's outline, so a caller must draw its glyph after either call.
 */
#include "content/assets/sprites/common.h"

namespace fl::assets {

void AppTile(Canvas& c, Rgba top, Rgba bottom) {
  const RoundRect tile{{0.5f, 0.5f}, {0.42f, 0.42f}, 0.12f};
  c.Shadow(tile, {0.0f, 0.02f}, 5.0f, 0.3f);
  c.Fill(tile, Vertical(0.08f, top, 0.92f, bottom));
  c.Fill(Meet{tile, Ellipse{{0.5f, 0.1f}, {0.6f, 0.3f}}}, WithAlpha(kWhite, 0.12f));
}

void RoundTile(Canvas& c, Rgba top, Rgba bottom) {
  const Circle disc{{0.5f, 0.5f}, 0.45f};
  c.Shadow(disc, {0.0f, 0.02f}, 5.0f, 0.3f);
  c.Fill(disc, Vertical(0.05f, top, 0.95f, bottom));
  c.Fill(Meet{disc, Ellipse{{0.5f, 0.12f}, {0.5f, 0.3f}}}, WithAlpha(kWhite, 0.12f));
}

}  // namespace fl::assets
