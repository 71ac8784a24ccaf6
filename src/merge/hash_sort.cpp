#include "merge/hash_sort.hpp"

#include <array>
#include <cstddef>
#include <utility>

namespace calvetor {
namespace {

// Below this, a part is sorted by insertion: after two passes, parts of
// spread hashes hold a few keys each, where another pass costs more than
// it saves and a comparison sort's set-up is most of its work.
constexpr std::size_t kSmallestSpread = 32;

void SortByInsertion(std::span<std::uint64_t> keys) {
  for (std::size_t each = 1; each < keys.size(); ++each) {
    const std::uint64_t key = keys[each];
    std::size_t at = each;
    for (; at > 0 && keys[at - 1] > key; --at) keys[at] = keys[at - 1];
    keys[at] = key;
  }
}

void SortFromByte(std::span<std::uint64_t> keys, unsigned shift) {
  if (keys.size() < kSmallestSpread) {
    SortByInsertion(keys);
    return;
  }
  const auto part = [shift](std::uint64_t key) {
    return static_cast<unsigned>((key >> shift) & 0xff);
  };
  std::array<std::size_t, 256> next{};
  std::array<std::size_t, 256> ends{};
  for (const std::uint64_t key : keys) ++ends[part(key)];
  std::size_t at = 0;
  for (unsigned each = 0; each < 256; ++each) {
    next[each] = at;
    at += ends[each];
    ends[each] = at;
  }
  // Each key is moved to the next free place of its part, taking out the
  // key there, until a key of the part being filled comes back.
  for (unsigned each = 0; each < 256; ++each) {
    while (next[each] < ends[each]) {
      std::uint64_t key = keys[next[each]];
      for (unsigned to = part(key); to != each; to = part(key)) {
        std::swap(key, keys[next[to]++]);
      }
      keys[next[each]++] = key;
    }
  }
  std::size_t start = 0;
  for (unsigned each = 0; each < 256; ++each) {
    const std::span<std::uint64_t> within =
        keys.subspan(start, ends[each] - start);
    // Past the last byte, every key of a part is the same value.
    if (shift > 0) SortFromByte(within, shift - 8);
    start = ends[each];
  }
}

}  // namespace

void SortHashes(std::span<std::uint64_t> keys) { SortFromByte(keys, 56); }

}  // namespace calvetor
