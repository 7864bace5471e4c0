#pragma once
// A named RGBA texture for materials, uploaded to the GPU on first use. One made from a size and
// a pixel source holds only its name and size until something needs its pixels (an upload, the
// atlas, the transparency test), which happens only when drawing: a run that never draws never
// makes them. Once the GPU holds them (its own texture or the interface's atlas), such a picture
// lets go of its pixels, which the source makes again should they be wanted once more (a new GL
// context, an atlas that started over): a drawn picture is kept once, not twice.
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
  Texture(std::string name, ImageSize size, PixelSource pixels, TextureWrap wrap = TextureWrap::Repeat);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const std::string& name() const { return name_; }
  int width() const { return size_.width; }
  int height() const { return size_.height; }
  // The pixels, made (again) from the source when it does not hold them.
  const ImageData& image() const;
  // These two make the pixels the first time, and are known from then on.
  bool hasAlpha() const;
  bool usable() const;
  // Whether its pixels have been made (until then they are still to come from its source).
  bool loaded() const { return made_; }
  // Whether it holds its pixels now: one with a source lets go of them once they are uploaded.
  bool holdsPixels() const { return held_; }
  // Lets go of the pixels when the source can make them again; the size, the transparency and
  // whether the picture is usable stay known.
  void LetGoOfPixels();
  // Replaces the picture in place, so everything that points at this texture sees the new one.
  void Reset(ImageData image);

  // The GL texture name in the current context, uploaded on first use; 0 when there is no context
  // or the picture cannot be used.
  uint32_t GlId();

  // Named textures: registered ones first, then the provider, which is asked once per name. With
  // a size provider, a name it knows is made from its size, its pixels asked for when needed.
  static Texture* Register(std::string name, ImageData image);
  static Texture* FindByName(std::string_view name);
  template <class F>
  static void SetProvider(F provider) {
    SetSource(MakeImageSource(std::move(provider)));
  }
  template <class F, class S>
  static void SetProvider(F provider, S sizes) {
    SetSource(MakeImageSource(std::move(provider)), MakeImageSizeSource(std::move(sizes)));
  }
  static void SetProvider(std::nullptr_t) { SetSource(nullptr); }
  static void SetSource(ImageSource source, ImageSizeSource sizes = nullptr);

 private:
  std::string name_;
  TextureWrap wrap_;
  // The picture and what is known of it, made from pixels_ on first need (hence mutable); until
  // then the size stands for it. A registered picture has no source and always holds its pixels.
  mutable ImageSize size_;
  PixelSource pixels_;
  mutable ImageData image_;
  mutable bool made_ = false;
  mutable bool held_ = false;
  mutable bool hasAlpha_ = false;
  mutable bool usable_ = false;
  mutable bool reported_ = false;
  GlName gl_;

  // Makes the pixels when it does not hold them.
  void Load() const;
  // Makes them only if they never were: what is known of them stays known.
  void Know() const {
    if (!made_) Load();
  }
  void Take(ImageData image) const;
  void ReleaseGl();
};

}  // namespace fl
