#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace calvetor::layout {

// Below zero, zero or above zero as `a` sorts before, with or after `b`,
// as strings do, byte by byte unsigned. The merge and the check's
// order, repeat and period rules compare a key of every line with
// another: eight bytes a step, without a call.
inline int CompareKeys(std::string_view a, std::string_view b) {
  const std::size_t common = a.size() < b.size() ? a.size() : b.size();
  // The first byte that differs decides: read as big-endian numbers,
  // words compare as their bytes do.
  const auto differ = [](std::uint64_t left, std::uint64_t right) {
    left = __builtin_bswap64(left);
    right = __builtin_bswap64(right);
    return left < right ? -1 : 1;
  };
  std::uint64_t left = 0;
  std::uint64_t right = 0;
  if (common < 8) {
    // Both filled out alike past the common bytes.
    if (common != 0) {
      std::memcpy(&left, a.data(), common);
      std::memcpy(&right, b.data(), common);
    }
    if (left != right) return differ(left, right);
  } else {
    std::size_t at = 0;
    for (; at + 8 < common; at += 8) {
      std::memcpy(&left, a.data() + at, 8);
      std::memcpy(&right, b.data() + at, 8);
      if (left != right) return differ(left, right);
    }
    // The last word ends at the last common byte; the bytes it shares
    // with the word before are equal.
    std::memcpy(&left, a.data() + common - 8, 8);
    std::memcpy(&right, b.data() + common - 8, 8);
    if (left != right) return differ(left, right);
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace calvetor::layout
