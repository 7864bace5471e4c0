#pragma once
#include "platform/render/ui_draw_list.h"

namespace fl {

class World;

// The interface of the world as it stands, as triangles for the renderer: every image and label
// of every active canvas in drawing order, batched into as few commands as textures and clips
// allow.
void BuildUiDrawList(World& world, UiDrawList& out);

}  // namespace fl
