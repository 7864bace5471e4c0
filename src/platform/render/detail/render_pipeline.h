#pragma once
// The GL side of drawing a frame (see gl_renderer.h for how the game uses it).
#include <memory>
#include <vector>

#include "platform/render/detail/frame_targets.h"
#include "platform/render/detail/gl.h"
#include "platform/render/mesh.h"
#include "platform/render/ui_draw_list.h"

namespace fl {

class Camera;
class Display;
class Material;
class TextMesh;
class World;

// One thing to draw in the 3D pass: a part of a mesh with its material, or a 3D text.
struct DrawItem {
  Mesh* mesh = nullptr;
  SubMesh part;
  const Material* material = nullptr;
  TextMesh* text = nullptr;
  Mat4 model{1};
  float depth = 0;  // in front of the camera
};

class GlRenderer {
 public:
  explicit GlRenderer(Display& display);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  bool Draw(World& world);

 private:
  struct SurfaceProgram {
    GLuint id = 0;
    GLint viewProjection = -1, toLight = -1, lightColor = -1, ambient = -1, texture = -1;
  };
  // What one object gives its instance of a draw (see kSurfaceVertex).
  struct Instance {
    float model[16];
    float normal[9];
    float color[4];
    float emissionUnlit[4];
    float uvScale[2];
  };
  // Equal draws one after another: one instanced call.
  struct Batch {
    size_t first = 0, count = 0;
    float depth = 0;
  };
  struct TextProgram {
    GLuint id = 0;
    GLint mvp = -1, atlasScale = -1, color = -1, atlas = -1;
  };
  struct UiProgram {
    GLuint id = 0;
    GLint canvasSize = -1, texture = -1;
  };

  bool Prepare();
  void ReleaseGl();
  void DrawScene(World& world);
  void Gather(World& world, const Camera& camera, const Mat4& view, const Mat4& viewProjection);
  void BatchOpaque();
  void UploadInstances();
  void DrawSurfaces(size_t first, size_t count, size_t instance);
  void UseSurface(const SurfaceProgram& program);
  void SetFrameUniforms(const Mat4& viewProjection, const Vec3& toLight, const Vec3& light, const Vec3& ambient);
  void DrawText(const DrawItem& item, const Mat4& viewProjection, const Vec3& toLight, const Vec3& light,
                const Vec3& ambient);
  void DrawUi();
  void Resolve();
  void Show();

  Display& display_;
  std::weak_ptr<bool> alive_;
  uint32_t generation_ = 0;
  bool broken_ = false;
  bool targetsRefused_ = false;
  SurfaceProgram surface_;  // untextured
  SurfaceProgram textured_;
  TextProgram text_;
  UiProgram ui_;
  GLuint copy_ = 0, copyVao_ = 0;
  const SurfaceProgram* current_ = nullptr;
  GLuint uiVao_ = 0, uiVbo_ = 0, uiIbo_ = 0;
  GLuint exactSampler_ = 0, smoothSampler_ = 0;
  GLuint textVao_ = 0, textVbo_ = 0;
  FrameTargets targets_;
  UiDrawList uiList_;
  std::vector<DrawItem> opaque_, transparent_;
  std::vector<Batch> batches_;
  std::vector<Instance> instances_;  // opaque items in batch order, then transparent ones
  GLuint instanceVbo_ = 0;
  std::vector<float> textVertices_;
};

}  // namespace fl
