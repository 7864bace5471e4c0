#pragma once
// The interface part of a frame as the renderer sees it: whoever owns the canvases (the interface
// module) registers the function that lays them out as one triangle list; the renderer draws that
// list over the scene. So drawing knows nothing of widgets, and widgets never wait on drawing.
#include "platform/render/ui_draw_list.h"

namespace fl {

class World;

// Fills the list with the interface of the world as it stands, in canvas units.
using UiListBuilder = void (*)(World& world, UiDrawList& out);

// Set once by the interface module; without one a frame has no interface.
void SetUiListBuilder(UiListBuilder build);
// Builds the list with the registered function (an empty list when there is none).
void BuildUiPass(World& world, UiDrawList& out);

}  // namespace fl
