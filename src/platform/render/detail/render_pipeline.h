#pragma once
// The GL side of drawing a frame (see gl_renderer.h for how the game uses it).
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/detail/frame_targets.h"
#include "platform/render/detail/gl.h"
#include "platform/render/detail/shadow_map.h"
#include "platform/render/mesh.h"
#include "platform/render/ui_draw_list.h"

namespace fl {

class Camera;
class Display;
class Light;
class LightOpening;
class Material;
class TextMesh;
class World;

// The material a renderer draws its i-th part with: its last for parts past the end of its list.
const Material* MaterialAt(const std::vector<std::shared_ptr<Material>>& materials, size_t i);

// The lamps that light one draw: indices into the frame's lamps, at most two.
struct LampSet {
  static constexpr int kMost = 2;
  uint8_t count = 0;
  std::array<uint8_t, kMost> index{};
  bool operator==(const LampSet&) const = default;
};

// One thing to draw in the 3D pass: a part of a mesh with its material, or a 3D text.
struct DrawItem {
  Mesh* mesh = nullptr;
  SubMesh part;
  const Material* material = nullptr;
  TextMesh* text = nullptr;
  Mat4 model{1};
  float depth = 0;  // in front of the camera
  LampSet lamps;
  bool sunlit = true;  // the sun can reach it
};

// A lit lamp as the frame's shaders take it.
struct FrameLamp {
  const Light* light = nullptr;
  Vec3 position{0}, direction{0, -1, 0}, color{0};
  Vec4 shape{0};  // cone scale and offset, spill, 1 / range squared
  const ShadowMap* shadow = nullptr;
};

class GlRenderer {
 public:
  explicit GlRenderer(Display& display);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  bool Draw(World& world);

 private:
  // One variant of the surface shader (see kSurfaceVertexBody), built when first wanted.
  struct SurfaceProgram {
    GLuint id = 0;
    bool tried = false;
    uint64_t frame = 0;  // the frame whose uniforms it holds
    GLint viewProjection = -1, toLight = -1, lightColor = -1, ambient = -1, texture = -1;
    GLint sunShadowMatrix = -1, sunShadow = -1;
    GLint lampPosition = -1, lampDirection = -1, lampColor = -1, lampShape = -1, lampShadowMatrix = -1;
    std::array<GLint, LampSet::kMost> lampShadow{-1, -1};
  };
  struct Variant {
    bool textured = false;
    int lamps = 0;
    bool sunShadow = false, lampShadow = false;
    size_t Index() const;
  };
  static constexpr size_t kVariants = 2 * 3 * 2 * 2;
  // A lamp's shadow map, kept while the lamp and what it lights stay as they are.
  struct LampShadow {
    const Light* light = nullptr;
    uint64_t key = 0;
    uint64_t usedFrame = 0;
    ShadowMap map;
  };
  // What one object gives its instance of a draw (see kSurfaceVertex).
  struct Instance {
    float model[16];
    float normal[9];
    float color[4];
    float emissionUnlit[4];
    float uvScaleSun[4];  // texture scale, 1 when the sun can reach it, unused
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
  // A segment of the interface (a canvas) in buffers of its own, sent again only when it changed.
  struct UiBuffers {
    const void* key = nullptr;
    GLuint vao = 0, vbo = 0, ibo = 0;
    size_t vertexRoom = 0, indexRoom = 0;  // how many the buffers hold
    bool used = false;                     // drawn this frame
  };

  bool Prepare();
  void ReleaseGl();
  void DrawScene(World& world);
  void Gather(World& world, const Camera& camera, const Mat4& view, const Mat4& viewProjection);
  void GatherLamps(World& world);
  LampSet LampsFor(const Vec3& centre, float radius) const;
  bool Sunlit(const Mesh& mesh, const Mat4& model) const;
  void GatherCasters(World& world);
  void PrepareShadows();
  void DrawCasters(ShadowMap& map, const Light* lamp);
  void BatchOpaque();
  void UploadInstances();
  void BindInstances(size_t instance);
  void DrawSurfaces(size_t first, size_t count, size_t instance);
  SurfaceProgram* UseSurface(const Variant& variant);
  void SetFrameUniforms(SurfaceProgram& program);
  void SetLampUniforms(SurfaceProgram& program, const LampSet& lamps, bool shadows);
  void DrawText(const DrawItem& item, const Mat4& viewProjection);
  void DrawUi();
  UiBuffers& UiBuffersFor(const void* key);
  void SendUiSegment(UiBuffers& buffers, const UiSegment& segment);
  void ReleaseUiBuffers(bool contextAlive);
  void Resolve();
  void Show();
  // The GPU (a software renderer: its threads) is let run at most one frame behind: work queued
  // any further ahead holds all its buffers and textures, hundreds of megabytes when nothing
  // else holds the game back (off-screen, or a swap that does not wait).
  void WaitForPreviousFrame();
  void MarkFrameHandedOver();

  Display& display_;
  std::weak_ptr<bool> alive_;
  uint32_t generation_ = 0;
  bool broken_ = false;
  bool targetsRefused_ = false;
  std::array<SurfaceProgram, kVariants> surfaces_;
  GLuint shadowProgram_ = 0;
  GLint shadowViewProjection_ = -1;
  TextProgram text_;
  UiProgram ui_;
  GLuint copy_ = 0, copyVao_ = 0;
  const SurfaceProgram* current_ = nullptr;
  std::vector<UiBuffers> uiBuffers_;
  GLuint exactSampler_ = 0, smoothSampler_ = 0;
  GLuint textVao_ = 0, textVbo_ = 0;
  FrameTargets targets_;
  UiDrawList uiList_;
  GLsync previousFrame_ = nullptr;
  std::vector<DrawItem> opaque_, transparent_;
  std::vector<Batch> batches_;
  std::vector<Instance> instances_;  // opaque items in batch order, then transparent ones
  GLuint instanceVbo_ = 0;

  // The frame's light.
  uint64_t frame_ = 0;
  Mat4 viewProjection_{1};
  Vec3 toLight_{0, 1, 0}, lightColor_{0}, ambient_{0};
  std::vector<FrameLamp> lamps_;
  std::vector<const LightOpening*> openings_;
  bool sunShadows_ = false, sharpShadows_ = false, lampShadows_ = false;
  // Shadow casters: every lit opaque surface that casts, wherever the camera looks.
  std::vector<DrawItem> casters_;
  std::vector<Vec4> casterBounds_;  // centre and radius of each caster
  uint64_t castersKey_ = 0;
  ShadowMap sunShadow_;
  Vec3 sunShadowDirection_{0};
  uint64_t sunShadowKey_ = 0;
  std::vector<LampShadow> lampShadowMaps_;
  std::vector<float> textVertices_;
};

}  // namespace fl
