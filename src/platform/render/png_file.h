#pragma once
#include <filesystem>
#include <string>

#include "platform/render/image_data.h"

namespace fl {

// Writes an RGBA picture as a PNG file. "" or why not.
std::string WritePng(const std::filesystem::path& file, const ImageData& image);
// Reads a PNG file as RGBA, whatever its own channels. "" or why not.
std::string ReadPng(const std::filesystem::path& file, ImageData& image);

}  // namespace fl
