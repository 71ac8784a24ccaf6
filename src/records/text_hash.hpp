#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace calvetor {

namespace text_hash_detail {

__extension__ using Wide = unsigned __int128;

// The two halves of the full product folded together: every bit of
// either factor reaches every bit of the result.
inline std::uint64_t Mix(std::uint64_t a, std::uint64_t b) {
  const Wide product = static_cast<Wide>(a) * b;
  return static_cast<std::uint64_t>(product) ^
         static_cast<std::uint64_t>(product >> 64);
}

inline std::uint64_t Word(const char* bytes, std::size_t size) {
  std::uint64_t word = 0;
  if (size > 0) std::memcpy(&word, bytes, size < 8 ? size : 8);
  return word;
}

}  // namespace text_hash_detail

// A 64-bit hash of a key or a line, sixteen bytes a step: the checker
// hashes several keys of every line it reads. Only compared within one
// run of the program, so neither its values nor the byte order matter.
inline std::uint64_t TextHash(std::string_view text) {
  using text_hash_detail::Mix;
  using text_hash_detail::Word;
  constexpr std::uint64_t kSeed = 0xa0761d6478bd642f;
  constexpr std::uint64_t kOdd = 0xe7037ed1a0b428db;
  constexpr std::uint64_t kEven = 0x8ebc6af09c88c6e3;
  const char* bytes = text.data();
  std::size_t left = text.size();
  std::uint64_t hash = kSeed ^ text.size();
  for (; left > 16; left -= 16, bytes += 16) {
    hash = Mix(Word(bytes, 8) ^ kOdd, Word(bytes + 8, 8) ^ hash);
  }
  const std::uint64_t first = Word(bytes, left);
  const std::uint64_t second = left > 8 ? Word(bytes + 8, left - 8) : 0;
  hash = Mix(first ^ kOdd, second ^ hash ^ kEven);
  return Mix(hash ^ kEven, text.size() ^ kOdd);
}

// TextHash of `kSize` bytes that are not side by side in memory, each step
// unrolled for a size known when compiling. `text.template word<kOffset,
// kCount>()` gives the `kCount` (at most eight) bytes from `kOffset` as
// Word reads them from the bytes side by side: a key made of columns
// apart is hashed from where they stand, without a copy whose pieces
// the next loads would wait for.
template <std::size_t kSize, typename Text>
inline std::uint64_t TextHashOf(const Text& text) {
  using text_hash_detail::Mix;
  constexpr std::uint64_t kSeed = 0xa0761d6478bd642f;
  constexpr std::uint64_t kOdd = 0xe7037ed1a0b428db;
  constexpr std::uint64_t kEven = 0x8ebc6af09c88c6e3;
  // TextHash's loop: one step of sixteen bytes while more than sixteen
  // are left.
  constexpr std::size_t kSteps = kSize > 16 ? (kSize - 1) / 16 : 0;
  constexpr std::size_t kTail = kSteps * 16;
  constexpr std::size_t kLeft = kSize - kTail;
  std::uint64_t hash = kSeed ^ kSize;
  [&]<std::size_t... kStep>(std::index_sequence<kStep...>) {
    ((hash = Mix(text.template word<kStep * 16, 8>() ^ kOdd,
                 text.template word<kStep * 16 + 8, 8>() ^ hash)),
     ...);
  }
  (std::make_index_sequence<kSteps>());
  const std::uint64_t first =
      text.template word<kTail, (kLeft < 8 ? kLeft : 8)>();
  std::uint64_t second = 0;
  if constexpr (kLeft > 8) second = text.template word<kTail + 8, kLeft - 8>();
  hash = Mix(first ^ kOdd, second ^ hash ^ kEven);
  return Mix(hash ^ kEven, kSize ^ kOdd);
}

}  // namespace calvetor
