// Writing the whole asset set to disk: WAV files for sounds, PNG files for images.
#include <algorithm>
#include <fstream>
#include <system_error>

#include "content/assets/assets.h"
#include "content/assets/png.h"
#include "content/assets/wav.h"

namespace fl::assets {

namespace {

// Always returns false, so a caller can record the message and leave in one return statement.
bool Fail(std::string* error, const std::string& message) {
  if (error != nullptr) *error = message;
  return false;
}

bool MakeDir(const std::filesystem::path& dir, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // An existing folder makes create_directories return false without an error, so the error code
  // and the folder itself are tested, not the return value.
  if (ec || !std::filesystem::is_directory(dir, ec)) {
    return Fail(error, "cannot create folder " + dir.string() + (ec ? ": " + ec.message() : ""));
  }
  return true;
}

bool WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes, std::string* error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so the test that follows catches a failed open, write
  // or flush alike.
  out.close();
  if (!out) return Fail(error, "cannot write " + file.string());
  return true;
}

// Long clips go out block by block, so exporting never holds a whole song in memory.
bool WriteSound(const std::filesystem::path& file, const std::string& name, std::string* error) {
  const auto info = Info(name);
  if (!info) return Fail(error, "unknown sound " + name);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  // The header goes out first and carries the total length, so the loop below must write exactly
  // info->length frames.
  const std::vector<uint8_t> header = WavHeader(info->sampleRate, info->channels, info->length);
  out.write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
  constexpr size_t kChunk = 1 << 15;
  std::vector<int16_t> frames(kChunk * static_cast<size_t>(info->channels));
  // A failed stream ends the loop early and is reported after the close. A clip of 70000 frames
  // goes out as 32768, 32768 and 4464.
  for (size_t at = 0; at < info->length && out; at += kChunk) {
    const size_t count = std::min(kChunk, info->length - at);
    if (!RenderSound(name, at, count, frames.data())) return Fail(error, "cannot render " + name);
    const std::vector<uint8_t> bytes = WavSamples(frames.data(), count * static_cast<size_t>(info->channels));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  out.close();
  if (!out) return Fail(error, "cannot write " + file.string());
  return true;
}

// get must look in the set that names came from, since a null image ends the export. Each image it
// draws stays in the catalog's cache.
bool WriteImages(const std::filesystem::path& dir, const std::vector<std::string>& names,
                 const ImageData* (*get)(std::string_view), std::string* error) {
  if (!MakeDir(dir, error)) return false;
  for (const std::string& name : names) {
    const ImageData* img = get(name);
    if (img == nullptr) return Fail(error, "unknown image " + name);
    const std::vector<uint8_t> png = EncodePng(*img);
    if (png.empty()) return Fail(error, "cannot encode " + name);
    if (!WriteBytes(dir / (name + ".png"), png, error)) return false;
  }
  return true;
}

}  // namespace

// Writes sounds, then sprites, then textures, and stops at the first failure; files already
// written stay on disk.
bool ExportAll(const std::filesystem::path& dir, std::string* error) {
  const std::filesystem::path sounds = dir / "sounds";
  if (!MakeDir(sounds, error)) return false;
  for (const std::string& name : SoundNames()) {
    if (!WriteSound(sounds / (name + ".wav"), name, error)) return false;
  }
  return WriteImages(dir / "sprites", SpriteNames(), Sprite, error) &&
         WriteImages(dir / "textures", TextureNames(), Texture, error);
}

}  // namespace fl::assets
