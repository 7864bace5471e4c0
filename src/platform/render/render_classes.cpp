// Every component class of the drawing module, in one list for the reflection registry.
#include "platform/core/reflection.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/render/text_mesh.h"

namespace fl {

void RegisterRenderClasses() {
  FL_CLASS(Camera);
  FL_CLASS(Light);
  FL_CLASS(LightOpening);
  FL_CLASS(MeshFilter);
  FL_CLASS(MeshRenderer);
  FL_CLASS(Renderer);
  FL_CLASS(TextMesh);
}

}  // namespace fl
