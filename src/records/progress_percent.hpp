#pragma once

#include <cstdint>

namespace calvetor {

// The whole percent that `done` bytes of a run's `total` make, rounded
// down and never past 100; a run with nothing to go through is all done.
// Wide arithmetic, as `done` * 100 might not fit 64 bits.
// `__extension__` tells GCC and Clang that the 128-bit type is meant.
__extension__ typedef unsigned __int128 ProgressProduct;

constexpr int ProgressPercent(std::uint64_t done, std::uint64_t total) {
  if (done >= total) return 100;
  return static_cast<int>(static_cast<ProgressProduct>(done) * 100 / total);
}

}  // namespace calvetor
