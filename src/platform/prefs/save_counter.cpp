/*
 * Keeps one save number in a 16-byte file, read by path through ReadSaveCounter and overwritten in
 * place through an open SaveCounter. Both find the file with CounterPath and share one byte
 * layout, so Encode and Word must change together. A file that cannot be opened for reading counts
 * as Absent.
 */
#include "platform/prefs/detail/save_counter.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <fstream>

#include "platform/prefs/move_aside.h"

namespace fl {
namespace {

// The number and its complement, both little-endian: a counter damaged in any byte reads as damaged,
// never as another number.
using CounterBytes = std::array<unsigned char, 16>;

std::filesystem::path CounterPath(const std::filesystem::path& store) {
  std::filesystem::path path = store;
  path += kSaveCounterSuffix;
  return path;
}

CounterBytes Encode(uint64_t sequence) {
  CounterBytes bytes{};
  for (size_t i = 0; i < 8; ++i) {
    bytes[i] = static_cast<unsigned char>(sequence >> (8 * i));
    // Sequence 1 is stored as 01 and seven 00 bytes, then FE and seven FF bytes.
    bytes[8 + i] = static_cast<unsigned char>(~sequence >> (8 * i));
  }
  return bytes;
}

uint64_t Word(const CounterBytes& bytes, size_t at) {
  uint64_t word = 0;
  for (size_t i = 0; i < 8; ++i) word |= uint64_t{bytes[at + i]} << (8 * i);
  return word;
}

}  // namespace

SaveCounterReading ReadSaveCounter(const std::filesystem::path& store) {
  std::ifstream in(CounterPath(store), std::ios::binary);
  if (!in) return {};
  CounterBytes bytes{};
  in.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
  // The peek catches a file longer than 16 bytes; an empty one, as Open leaves before the first
  // Write, is damaged too.
  const bool whole = static_cast<size_t>(in.gcount()) == bytes.size() && in.peek() == std::ifstream::traits_type::eof();
  const uint64_t sequence = Word(bytes, 0);
  if (!whole || Word(bytes, 8) != ~sequence) return {SaveCounterReading::State::Damaged, 0};
  return {SaveCounterReading::State::Ok, sequence};
}

std::unique_ptr<SaveCounter> SaveCounter::Open(const std::filesystem::path& store) {
  // Without O_TRUNC, the number already there stays readable until the first Write replaces it.
  const int fd = ::open(CounterPath(store).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  return std::unique_ptr<SaveCounter>(new SaveCounter(fd));
}

SaveCounter::~SaveCounter() { ::close(fd_); }

bool SaveCounter::Write(uint64_t sequence) {
  const CounterBytes bytes = Encode(sequence);
  return ::pwrite(fd_, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
}

}  // namespace fl
