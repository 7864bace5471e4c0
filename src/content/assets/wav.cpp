/*
 * Makes the bytes of a 16-bit PCM WAV file: WavHeader gives the 44 bytes that come first and
 * WavSamples the data to follow them. The numbers go out low byte first through shifts, whatever
 * the machine's own byte order.
 */
#include "content/assets/wav.h"

namespace fl::assets {

namespace {

void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> WavHeader(int sampleRate, int channels, size_t frames) {
  // Two bytes a sample; the total plus 36 must fit in 32 bits.
  const uint32_t data = static_cast<uint32_t>(frames * static_cast<size_t>(channels) * 2);
  std::vector<uint8_t> b;
  b.reserve(44);
  PutTag(b, "RIFF");
  // This size leaves out the first 8 of the 44 header bytes.
  Put32(b, 36 + data);
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, static_cast<uint16_t>(channels));
  Put32(b, static_cast<uint32_t>(sampleRate));
  Put32(b, static_cast<uint32_t>(sampleRate * channels * 2));
  Put16(b, static_cast<uint16_t>(channels * 2));
  Put16(b, 16);
  PutTag(b, "data");
  Put32(b, data);
  return b;
}

std::vector<uint8_t> WavSamples(const int16_t* samples, size_t count) {
  std::vector<uint8_t> b;
  b.reserve(count * 2);
  // The cast keeps the bit pattern: -1 becomes 0xffff.
  for (size_t i = 0; i < count; ++i) Put16(b, static_cast<uint16_t>(samples[i]));
  return b;
}

}  // namespace fl::assets
