/*
 * Draws a world's frame: the 3D scene first, then the interface over it in the frame target, then
 * a copy to the window. InstallRenderer keeps a renderer in a slot of the world, and the Draw
 * system finds it there through RenderFrame. Draw starts with Prepare, which builds programs,
 * samplers and buffers once for each GL context, and ends with a fence that the next Draw waits
 * on. Surface programs are the exception: beyond the plainest, they are built when first wanted.
 */
#include "platform/render/gl_renderer.h"

#include <string>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/atlas.h"
#include "platform/render/detail/render_pipeline.h"
#include "platform/render/detail/shader.h"
#include "platform/render/detail/shader_sources.h"
#include "platform/render/display.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/screen.h"
#include "platform/render/ui_pass.h"
#include "platform/render/world_slot.h"

namespace fl {
namespace {

struct RendererSlot {
  std::unique_ptr<GlRenderer> renderer;
};

constexpr const char* kSlot = "renderer";

GLuint Program(const char* vs, const char* fs, const char* what) {
  std::string error;
  const GLuint id = BuildProgram(vs, fs, &error);
  if (!id) Log(std::string("The ") + what + " shader did not build: " + error);
  return id;
}

// A variant compiled without a feature has no such uniform; GL then returns -1, and setting
// location -1 is silently ignored.
void FindSurfaceUniforms(GLuint s, auto& p) {
  p.viewProjection = glGetUniformLocation(s, "uViewProjection");
  p.toLight = glGetUniformLocation(s, "uToLight");
  p.lightColor = glGetUniformLocation(s, "uLightColor");
  p.ambient = glGetUniformLocation(s, "uAmbient");
  p.texture = glGetUniformLocation(s, "uTexture");
  p.sunShadowMatrix = glGetUniformLocation(s, "uSunShadowMatrix");
  p.sunShadow = glGetUniformLocation(s, "uSunShadow");
  p.lampPosition = glGetUniformLocation(s, "uLampPosition");
  p.lampDirection = glGetUniformLocation(s, "uLampDirection");
  p.lampColor = glGetUniformLocation(s, "uLampColor");
  p.lampShape = glGetUniformLocation(s, "uLampShape");
  p.lampShadowMatrix = glGetUniformLocation(s, "uLampShadowMatrix");
  p.lampShadow[0] = glGetUniformLocation(s, "uLampShadow[0]");
  p.lampShadow[1] = glGetUniformLocation(s, "uLampShadow[1]");
}

}  // namespace

void InstallRenderer(World& world, Display& display) {
  WorldSlot<RendererSlot>(world, kSlot).renderer = std::make_unique<GlRenderer>(display);
  // The system captures nothing and looks the renderer up in the world each frame, so with an
  // empty slot it draws nothing.
  world.AddSystem(Phase::Draw, "render", [](World& w) { RenderFrame(w); });
}

void UninstallRenderer(World& world) {
  world.RemoveSystem("render");
  if (auto* slot = FindWorldSlot<RendererSlot>(world, kSlot)) slot->renderer.reset();
}

bool RenderFrame(World& world) {
  auto* slot = FindWorldSlot<RendererSlot>(world, kSlot);
  return slot && slot->renderer && slot->renderer->Draw(world);
}

void FinishDrawing() {
  if (GlContextAlive()) glFinish();
}

GlRenderer::GlRenderer(Display& display) : display_(display), alive_(display.aliveToken()) {}

GlRenderer::~GlRenderer() { ReleaseGl(); }

void GlRenderer::ReleaseGl() {
  // targets_ checks the context of each of its names itself, so it can be released before the test
  // below.
  targets_.Release();
  GLsync lastFrame = std::exchange(previousFrame_, nullptr);  // gone with its context, if that is gone
  // The objects of a lost context went with it, and their numbers may now name others, so nothing
  // below may be deleted then.
  if (generation_ != GlContextGeneration() || !GlContextAlive()) return ReleaseUiBuffers(false);
  if (lastFrame) glDeleteSync(lastFrame);
  for (SurfaceProgram& p : surfaces_) {
    if (p.id) glDeleteProgram(p.id);
    p = {};
  }
  for (GLuint program : {shadowProgram_, text_.id, ui_.id, copy_}) {
    if (program) glDeleteProgram(program);
  }
  shadowProgram_ = 0;
  sunShadow_.Release();
  lampShadowMaps_.clear();
  ReleaseUiBuffers(true);
  GLuint buffers[] = {textVbo_, instanceVbo_};
  glDeleteBuffers(2, buffers);
  GLuint arrays[] = {textVao_, copyVao_};
  glDeleteVertexArrays(2, arrays);
  GLuint samplers[] = {exactSampler_, smoothSampler_};
  glDeleteSamplers(2, samplers);
  generation_ = 0;
}

void GlRenderer::WaitForPreviousFrame() {
  if (!previousFrame_) return;
  constexpr GLuint64 kPatience = 2'000'000'000;  // nanoseconds; a frame never takes this long
  // Keeps the CPU at most about one frame ahead of the GPU. The flush bit makes sure the fence
  // itself has been sent, or it might never signal. A wait that runs out after 2 seconds is not an
  // error: drawing goes on.
  glClientWaitSync(previousFrame_, GL_SYNC_FLUSH_COMMANDS_BIT, kPatience);
  glDeleteSync(previousFrame_);
  previousFrame_ = nullptr;
}

void GlRenderer::MarkFrameHandedOver() {
  if (previousFrame_) glDeleteSync(previousFrame_);
  previousFrame_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

bool GlRenderer::Prepare() {
  // The token is asked before display_ is touched, as the display may be gone before the renderer.
  if (alive_.expired() || !display_.isOpen() || !GlContextAlive()) return false;
  // Already built for this context; a failed build is remembered in broken_ and not tried again
  // until a new context comes.
  if (generation_ == GlContextGeneration()) return !broken_;
  generation_ = GlContextGeneration();
  previousFrame_ = nullptr;  // a fence of an earlier context went with it
  for (SurfaceProgram& p : surfaces_) p = {};
  sunShadow_.Release();
  lampShadowMaps_.clear();
  // The plainest surface is built now: if it does not build, nothing of the world would draw.
  const bool surfaces = UseSurface({}) != nullptr;
  shadowProgram_ = Program(shaders::kShadowVertex, shaders::kShadowFragment, "shadow");
  shadowViewProjection_ = glGetUniformLocation(shadowProgram_, "uViewProjection");
  text_ = {};
  text_.id = Program(shaders::kTextVertex, shaders::kTextFragment, "3D text");
  ui_ = {};
  ui_.id = Program(shaders::kUiVertex, shaders::kUiFragment, "interface");
  copy_ = Program(shaders::kCopyVertex, shaders::kCopyFragment, "scale-up");
  // One missing program stops all drawing, not just its own part.
  broken_ = !surfaces || !shadowProgram_ || !text_.id || !ui_.id || !copy_;
  if (broken_) return false;

  text_.mvp = glGetUniformLocation(text_.id, "uMvp");
  text_.atlasScale = glGetUniformLocation(text_.id, "uAtlasScale");
  text_.color = glGetUniformLocation(text_.id, "uColor");
  text_.atlas = glGetUniformLocation(text_.id, "uAtlas");
  ui_.canvasSize = glGetUniformLocation(ui_.id, "uCanvasSize");
  ui_.texture = glGetUniformLocation(ui_.id, "uTexture");

  glGenSamplers(1, &exactSampler_);
  glGenSamplers(1, &smoothSampler_);
  // A sampler bound to a texture unit overrides the filter and wrap of the texture there, so one
  // texture can be drawn sharp or smooth.
  for (GLuint sampler : {exactSampler_, smoothSampler_}) {
    const GLint filter = sampler == exactSampler_ ? GL_NEAREST : GL_LINEAR;
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }

  // The interface's buffers of an earlier context went with it: every segment is sent afresh.
  ReleaseUiBuffers(false);
  glGenBuffers(1, &instanceVbo_);
  // Gets no vertex attributes: Resolve draws its three vertices without a buffer.
  glGenVertexArrays(1, &copyVao_);
  glUseProgram(copy_);
  glUniform1i(glGetUniformLocation(copy_, "uScene"), 0);
  glGenVertexArrays(1, &textVao_);
  glGenBuffers(1, &textVbo_);
  glBindVertexArray(textVao_);
  // glVertexAttribPointer records the buffer bound at the time, so textVbo_ must be bound first.
  // Each vertex is 20 bytes: three floats at byte 0 and two at byte 12.
  glBindBuffer(GL_ARRAY_BUFFER, textVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float), reinterpret_cast<const void*>(3 * sizeof(float)));
  glBindVertexArray(0);
  return true;
}

size_t GlRenderer::Variant::Index() const {
  // Gives each combination its own place in surfaces_, for 0 to 2 lamps. Textured with one lamp
  // and a sun shadow is ((3 + 1) * 2 + 1) * 2 + 0 = 18, and the highest is 23. Three lamps
  // untextured would land on the place of textured with none.
  return (((textured ? 1u : 0u) * 3 + static_cast<size_t>(lamps)) * 2 + (sunShadow ? 1u : 0u)) * 2 +
         (lampShadow ? 1u : 0u);
}

// The variant in use from now on, built the first time it is wanted; nullptr if it does not build.
GlRenderer::SurfaceProgram* GlRenderer::UseSurface(const Variant& v) {
  SurfaceProgram& p = surfaces_[v.Index()];
  if (!p.tried) {
    // Set before building, so a variant that fails is logged once and not compiled again each time
    // it is wanted.
    p.tried = true;
    // The version line must come first in a GLSL ES 3.00 shader, so the switches follow it and the
    // shared body comes last.
    std::string defines = "#version 300 es\n#define LAMPS " + std::to_string(v.lamps) + "\n";
    if (v.textured) defines += "#define TEXTURED 1\n";
    if (v.sunShadow) defines += "#define SUN_SHADOW 1\n";
    if (v.lampShadow) defines += "#define LAMP_SHADOW 1\n";
    const std::string vertex = defines + shaders::kSurfaceVertexBody;
    const std::string fragment = defines + shaders::kSurfaceFragmentBody;
    p.id = Program(vertex.c_str(), fragment.c_str(), "surface");
    if (p.id) FindSurfaceUniforms(p.id, p);
  }
  if (!p.id) return nullptr;
  if (current_ != &p) {
    current_ = &p;
    glUseProgram(p.id);
  }
  SetFrameUniforms(p);
  return &p;
}

bool GlRenderer::Draw(World& world) {
  if (!Prepare()) return false;
  const int w = display_.width(), h = display_.height();
  if (w <= 0 || h <= 0) return false;
  SetScreenSize(world, w, h);
  WaitForPreviousFrame();
  Atlas::Get().Prepare();
  // The glyph atlas first drops places from a lost context, then counts a new frame; only after
  // that may this frame's glyphs be placed.
  GlyphAtlas::Get().Prepare();
  GlyphAtlas::Get().BeginFrame();
  if (!targets_.Ensure(w, h, display_.quality())) {
    if (!targetsRefused_) {
      Log("The frame cannot be drawn: GL refused a framebuffer of " + std::to_string(w) + " x " + std::to_string(h));
    }
    targetsRefused_ = true;
    return false;
  }
  targetsRefused_ = false;
  // The interface is laid out first: its glyph and sprite uploads then never wait for the scene.
  BuildUiPass(world, uiList_);
  // The scene may place glyphs too; the epoch tells afterwards whether the places in uiList_ were
  // given up.
  const uint64_t glyphEpoch = GlyphAtlas::Get().epoch();
  DrawScene(world);
  // 3D text made the glyph atlas start over: the interface takes its new places.
  if (GlyphAtlas::Get().epoch() != glyphEpoch) BuildUiPass(world, uiList_);
  Resolve();
  // A software renderer starts drawing only when flushed: the scene is drawn while the interface
  // is still being handed over.
  glFlush();
  DrawUi();
  Show();
  MarkFrameHandedOver();
  return true;
}

void GlRenderer::Resolve() {
  if (!targets_.separateScene()) return;
  if (const GLuint scene = targets_.sceneTexture()) {
    // Scaling up by drawing is much cheaper than a scaling blit for a software renderer.
    glBindFramebuffer(GL_FRAMEBUFFER, targets_.frame());
    glViewport(0, 0, targets_.width(), targets_.height());
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glUseProgram(copy_);
    // copy_ has replaced the surface program, so the next UseSurface must bind its own again.
    current_ = nullptr;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene);
    glBindVertexArray(copyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    return;
  }
  // The multisampled scene is a renderbuffer, which a shader cannot sample, so a blit merges its
  // samples. ES 3.0 demands equal source and destination rectangles for that, which holds here
  // because only the half-size scene differs in size from the frame.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, targets_.scene());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targets_.frame());
  glBlitFramebuffer(0, 0, targets_.sceneWidth(), targets_.sceneHeight(), 0, 0, targets_.width(), targets_.height(),
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlRenderer::Show() {
  const int w = targets_.width(), h = targets_.height();
  display_.SetFrameSource(targets_.frame(), w, h);
  if (display_.offscreen()) return;  // nobody looks at the off-screen surface; screenshots read the frame target
  glBindFramebuffer(GL_READ_FRAMEBUFFER, targets_.frame());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Both sides have the same size, so pixels are copied one to one.
  glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace fl
