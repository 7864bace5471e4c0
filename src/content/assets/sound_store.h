#pragma once
// Sounds made once and kept: what the synthesiser made is written to the player's cache folder
// and read back on later runs instead of being made again, the short sounds whole and each song's
// level (its gain, which otherwise takes mixing its busiest passages) with its length. Files live under a folder
// named after the content's version, so a game whose sounds changed never reads the old ones;
// each file carries a checksum and one that does not match is made again and rewritten. Writes go
// through a temporary file and a rename, so two games at once, a crash or a full disk leave either
// the whole file or none. Nothing is kept until KeepSoundsIn names a folder.
//
// A kept song needs no score until it is first played: its length and format are kept with its
// level, so building the scenes that name it composes nothing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "content/assets/assets.h"

namespace fl::assets {

// A digest of everything the sounds are made from, fixed when the game is built.
std::string_view ContentVersion();

// Keeps sounds under cacheFolder/sounds/<version>/ from now on (and drops the folders of other
// versions); an empty folder keeps nothing. The version is the content's unless a test names one.
void KeepSoundsIn(const std::filesystem::path& cacheFolder, std::string_view version = ContentVersion());
// The folder sounds are kept in now; empty when none.
std::filesystem::path KeptSoundsFolder();

// A short sound as it was kept, or nullopt (none kept, damaged, or nothing is kept at all).
std::optional<SoundData> KeptSound(std::string_view name);
void KeepSound(std::string_view name, const SoundData& sound);
// What a song's score says of it without composing the score: its level and its format.
struct SongFacts {
  float gain = 1;
  int sampleRate = 0;
  int64_t length = 0;  // frames
  bool loop = false;
};
// A song's facts as they were kept, or nullopt.
std::optional<SongFacts> KeptSong(std::string_view name);
void KeepSong(std::string_view name, const SongFacts& facts);

// The checksum the kept files carry: 64 bits over the bytes.
uint64_t Checksum(std::span<const uint8_t> bytes);

}  // namespace fl::assets
