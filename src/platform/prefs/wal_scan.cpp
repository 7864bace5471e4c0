/*
 * Counts the commits in a SQLite write-ahead log that a replay would not reach. ScanLog reads the
 * whole file into memory, checks the header, then walks the frames with one running checksum until
 * a frame fails. From there on it counts the commit frames whose salts match the header's.
 */
#include "platform/prefs/detail/wal_scan.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace fl {
namespace {

constexpr size_t kLogHeaderSize = 32;
constexpr size_t kFrameHeaderSize = 24;
constexpr uint32_t kMagicLittleEndian = 0x377f0682;
constexpr uint32_t kMagicBigEndian = 0x377f0683;

uint32_t Word(const std::string& bytes, size_t at, bool bigEndian) {
  const auto b = [&](size_t i) { return uint32_t{static_cast<unsigned char>(bytes[at + i])}; };
  return bigEndian ? b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3) : b(3) << 24 | b(2) << 16 | b(1) << 8 | b(0);
}

// SQLite's running checksum of the log, carried from the header through every frame.
struct Checksum {
  uint32_t s0 = 0, s1 = 0;
  void Add(const std::string& bytes, size_t at, size_t size, bool bigEndian) {
    for (size_t i = at; i + 8 <= at + size; i += 8) {
      s0 += Word(bytes, i, bigEndian) + s1;
      s1 += Word(bytes, i + 4, bigEndian) + s0;
    }
  }
};

}  // namespace

LogScan ScanLog(const std::filesystem::path& walFile) {
  std::ifstream in(walFile, std::ios::binary);
  const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  LogScan scan;
  // A file that cannot be opened reads as empty, so it also ends here with the default result.
  if (log.size() < kLogHeaderSize) return scan;
  const uint32_t magic = Word(log, 0, true);
  // The magic only picks the byte order in which the checksum reads its words; header fields are
  // big-endian either way.
  const bool bigEndian = magic == kMagicBigEndian;
  uint32_t pageSize = Word(log, 8, true);
  if (pageSize == 1) pageSize = 65536;
  Checksum sum;
  sum.Add(log, 0, 24, bigEndian);
  const bool pageSizeOk = pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
  if ((magic != kMagicLittleEndian && !bigEndian) || !pageSizeOk || sum.s0 != Word(log, 24, true) ||
      sum.s1 != Word(log, 28, true)) {
    scan.headerDamaged = true;
    return scan;
  }
  const uint32_t salt1 = Word(log, 16, true), salt2 = Word(log, 20, true);
  bool replayed = true;  // still on the frames SQLite replays
  // With 4096-byte pages a frame takes 4120 bytes, so frames start at 32, 4152 and so on; an
  // incomplete last frame is not looked at.
  for (size_t at = kLogHeaderSize; at + kFrameHeaderSize + pageSize <= log.size(); at += kFrameHeaderSize + pageSize) {
    // Frames of an earlier round of the log carry other salts: left over, not lost.
    const bool thisRound = Word(log, at + 8, true) == salt1 && Word(log, at + 12, true) == salt2;
    const bool commit = Word(log, at + 4, true) != 0;
    if (replayed) {
      sum.Add(log, at, 8, bigEndian);
      sum.Add(log, at + kFrameHeaderSize, pageSize, bigEndian);
      // The sum builds on every earlier frame, so once one fails, replayed never turns true again.
      replayed = thisRound && sum.s0 == Word(log, at + 16, true) && sum.s1 == Word(log, at + 20, true);
      if (replayed) continue;
    }
    if (thisRound && commit) ++scan.lostCommits;
  }
  return scan;
}

}  // namespace fl
