#pragma once
// A wall the paint roller can colour: each coat costs 5 dollars and blends in over a second.
// Its colour index is kept under its own object name and follows the roller's colour table.
#include <cstdint>
#include <vector>

#include "content/paint_colors.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace fl {

class Renderer;

class WallPaint : public Component {
 public:
  std::vector<Color> Colors;  // indexed like the roller's colour choice
  std::vector<Renderer*> rends;
  int ColorState = 0;
  int tempState = 0;

  static constexpr float kCoatPrice = paint::kCoatPrice;
  static constexpr float kBlendSeconds = 1;

  void OnEnable() override;

  void Action(int _color);
  void SwitchColor(int _color);
  void OnCompletePaint();

 private:
  bool Known(int color) const { return color >= 0 && static_cast<size_t>(color) < Colors.size(); }
  void Show(const Color& color) const;

  uint64_t blend_ = 0;
};

}  // namespace fl
