#pragma once
// A named RGBA texture for materials, uploaded to the GPU on first use.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/gpu_name.h"
#include "platform/render/image_data.h"

namespace fl {

enum class TextureWrap { Clamp, Repeat };

class Texture {
 public:
  Texture(std::string name, ImageData image, TextureWrap wrap = TextureWrap::Repeat);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const std::string& name() const { return name_; }
  int width() const { return image_.width; }
  int height() const { return image_.height; }
  const ImageData& image() const { return image_; }
  bool hasAlpha() const { return hasAlpha_; }
  bool usable() const { return usable_; }
  // Replaces the picture in place, so everything that points at this texture sees the new one.
  void Reset(ImageData image);

  // The GL texture name in the current context, uploaded on first use; 0 when there is no context
  // or the picture cannot be used.
  uint32_t GlId();

  // Named textures: registered ones first, then the provider, which is asked once per name.
  static Texture* Register(std::string name, ImageData image);
  static Texture* FindByName(std::string_view name);
  template <class F>
  static void SetProvider(F provider) {
    SetSource(MakeImageSource(std::move(provider)));
  }
  static void SetProvider(std::nullptr_t) { SetSource(nullptr); }
  static void SetSource(ImageSource source);

 private:
  std::string name_;
  ImageData image_;
  TextureWrap wrap_;
  bool hasAlpha_ = false;
  bool usable_ = false;
  bool reported_ = false;
  GlName gl_;

  void ReleaseGl();
};

}  // namespace fl
