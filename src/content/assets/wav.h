#pragma once
// RIFF/WAVE 16-bit PCM, little-endian whatever the machine.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fl::assets {

std::vector<uint8_t> WavHeader(int sampleRate, int channels, size_t frames);
std::vector<uint8_t> WavSamples(const int16_t* samples, size_t count);

}  // namespace fl::assets
