/*
 * Holds named pictures and uploads each to GL when its id is first asked for. A picture is either
 * handed over whole and kept, or made by a source on demand, dropped after upload and made again
 * when needed. Both ways pass through Take(), which checks the picture and sets the size and flags
 * that the rest relies on. Loading happens inside const getters, so reading a texture can run its
 * source and write to the log.
 */
#include "platform/render/texture.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/named_resources.h"
#include "platform/render/detail/gl.h"

namespace fl {
namespace {

NamedResources<Texture>& Textures() {
  static NamedResources<Texture> registry;
  return registry;
}

bool AnyTranslucent(const ImageData& image) {
  for (size_t i = 3; i < image.rgba.size(); i += 4) {
    if (image.rgba[i] != 255) return true;
  }
  return false;
}

// Uploads an RGBA picture as a premultiplied, mipmapped texture; returns 0 if GL refuses it.
GLuint UploadRgbaTexture(const ImageData& image, TextureWrap wrap) {
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  // Checked before a texture name is generated, so a refusal leaves nothing to delete.
  if (image.width > largest || image.height > largest) return 0;
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // Premultiplied, so that filtering never pulls in the colour of transparent pixels.
  std::vector<uint8_t> premultiplied(image.rgba);
  for (size_t i = 0; i + 3 < premultiplied.size(); i += 4) {
    const unsigned a = premultiplied[i + 3];
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. At alpha
    // 255 a colour stays exactly as it was.
    for (size_t k = 0; k < 3; ++k) premultiplied[i + k] = static_cast<uint8_t>((premultiplied[i + k] * a + 127) / 255);
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               premultiplied.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  const GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return id;
}

}  // namespace

Texture::Texture(std::string name, ImageData image, TextureWrap wrap) : name_(std::move(name)), wrap_(wrap) {
  Reset(std::move(image));
}

// Only the promised size is stored here; the source does not run until the pixels are needed.
Texture::Texture(std::string name, ImageSize size, PixelSource pixels, TextureWrap wrap)
    : name_(std::move(name)), wrap_(wrap), size_(size), pixels_(std::move(pixels)) {}

void Texture::Reset(ImageData image) {
  ReleaseGl();
  // Without a source LetGoOfPixels() does nothing, so a picture handed over stays in memory.
  pixels_ = nullptr;
  Take(std::move(image));
}

const ImageData& Texture::image() const {
  Load();
  return image_;
}

bool Texture::hasAlpha() const {
  Know();
  return hasAlpha_;
}

bool Texture::usable() const {
  Know();
  return usable_;
}

void Texture::Load() const {
  if (held_ || !pixels_) return;
  const bool again = made_;
  // Copied first because Take() overwrites size_. Only the first making is compared with it; later
  // ones start from the real size.
  const ImageSize promised = size_;
  ImageData image;
  // A failed source still goes through Take() with an empty picture, which marks it as held, so
  // the source is not run again on every call.
  if (!pixels_(image)) image = {};
  Take(std::move(image));
  if (again || !usable_ || (size_.width == promised.width && size_.height == promised.height)) return;
  Log("Texture " + name_ + " was laid out at " + std::to_string(promised.width) + " x " +
      std::to_string(promised.height) + " but is " + std::to_string(size_.width) + " x " +
      std::to_string(size_.height));
}

void Texture::LetGoOfPixels() {
  if (!pixels_ || !held_) return;
  image_ = {};  // a fresh picture, so that the memory itself goes, not just the count
  held_ = false;
}

void Texture::Take(ImageData image) const {
  made_ = true;
  held_ = true;
  image_ = std::move(image);
  size_ = {image_.width, image_.height};
  // Each new picture may log its own problem once.
  reported_ = false;
  hasAlpha_ = false;
  const std::string problem = CheckImage(image_);
  usable_ = problem.empty();
  if (!usable_) {
    Log("Texture " + name_ + " cannot be used: " + problem);
    reported_ = true;
    return;
  }
  hasAlpha_ = AnyTranslucent(image_);
}

Texture::~Texture() { ReleaseGl(); }

void Texture::ReleaseGl() {
  // An id that is no longer valid is forgotten, not deleted.
  if (gl_.Valid()) glDeleteTextures(1, &gl_.id);
  gl_ = {};
}

uint32_t Texture::GlId() {
  if (!usable() || !GlContextAlive()) return 0;
  if (gl_.Valid()) return gl_.id;
  // The pixels may have been dropped after an earlier upload, so a new context needs them made
  // again.
  Load();
  gl_ = {UploadRgbaTexture(image_, wrap_), GlContextGeneration()};
  if (gl_.id != 0) {
    LetGoOfPixels();
  } else if (!reported_) {
    reported_ = true;
    Log("Texture " + name_ + " is too large for this GPU");
  }
  return gl_.id;
}

Texture* Texture::Register(std::string name, ImageData image) {
  // A name already registered keeps its Texture object, so pointers to it stay good and show the
  // new picture.
  if (Texture* taken = Textures().Registered(name)) {
    taken->Reset(std::move(image));
    return taken;
  }
  // The name is copied here because Add() still needs it.
  auto made = std::make_unique<Texture>(name, std::move(image));
  return Textures().Add(std::move(name), std::move(made));
}

Texture* Texture::FindByName(std::string_view name) { return Textures().Find(name); }

void Texture::SetSource(ImageSource source, ImageSizeSource sizes) {
  if (!source) return Textures().SetProvider(nullptr);
  Textures().SetProvider([source = std::move(source), sizes = std::move(sizes)](std::string_view name) {
    return ProvidedPicture<Texture>(source, sizes, name);
  });
}

}  // namespace fl
