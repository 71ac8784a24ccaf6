#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "records/large_memory.hpp"

namespace calvetor::check {

// The lines of a run written down in their order, in case the run's order
// breaks and they must all be looked up: twelve bytes a line, its key's
// hash and its own. Their numbers mostly follow one another, so a number
// is kept only where it jumps. Blocks of a fixed size: a run of a million
// lines grows without copying the lines already kept, and the blocks
// serve the next run once cleared, without new pages from the system. The
// first block is small, for the many short runs; the others fill a large
// page each.
class KeptLines {
 public:
  // Lines come with increasing numbers.
  void add(std::uint64_t key, std::uint32_t line, std::uint32_t lineHash) {
    // Small enough to be inlined in the line's rules, the rest apart.
    if (inBlock_ == room_ || line != lastLine_ + 1) [[unlikely]]
      makeRoom(line);
    keys_[inBlock_] = key;
    lineHashes_[inBlock_] = lineHash;
    ++inBlock_;
    lastLine_ = line;
    ++count_;
  }

  std::size_t size() const { return count_; }
  // Forgets every line, keeping the blocks.
  void clear() {
    jumps_.clear();
    count_ = 0;
    inBlock_ = 0;
    room_ = 0;
    nextBlock_ = 0;
  }

  // Calls `visit(key, line, lineHash)` for every line, in order.
  template <typename Visit>
  void forEach(Visit visit) const {
    std::size_t jump = 0;
    std::uint32_t line = 0;
    std::uint32_t index = 0;
    for (const Block& block : blocks_) {
      const std::uint32_t lines = std::min(count_ - index, block.capacity);
      const std::uint64_t* keys = block.keys();
      const std::uint32_t* lineHashes = block.lineHashes();
      for (std::uint32_t at = 0; at < lines; ++at, ++index, ++line) {
        if (jump < jumps_.size() && jumps_[jump].index == index) {
          line = jumps_[jump++].line;
        }
        visit(keys[at], line, lineHashes[at]);
      }
      if (index == count_) return;
    }
  }

 private:
  static constexpr std::uint32_t kFirstBlockLines = 512;
  static constexpr std::uint32_t kBlockLines =
      ZeroedMemory::kLargePage /
      (sizeof(std::uint64_t) + sizeof(std::uint32_t));
  // The keys of its lines, then their hashes.
  struct Block {
    explicit Block(std::uint32_t lines)
        : memory(std::size_t{lines} *
                 (sizeof(std::uint64_t) + sizeof(std::uint32_t))),
          capacity(lines) {}
    std::uint64_t* keys() const {
      return static_cast<std::uint64_t*>(memory.data());
    }
    std::uint32_t* lineHashes() const {
      return reinterpret_cast<std::uint32_t*>(keys() + capacity);
    }
    ZeroedMemory memory;
    std::uint32_t capacity;
  };
  // From the line at `index` on, the numbers follow `line` one by one.
  struct Jump {
    std::uint32_t index;
    std::uint32_t line;
  };

  // For line `line`, which does not follow the last one or finds the
  // block full: notes a jump, takes the next block.
  void makeRoom(std::uint32_t line) {
    if (count_ == 0 || line != lastLine_ + 1) jumps_.push_back({count_, line});
    if (inBlock_ < room_) return;
    if (nextBlock_ == blocks_.size()) {
      blocks_.emplace_back(blocks_.empty() ? kFirstBlockLines : kBlockLines);
    }
    const Block& block = blocks_[nextBlock_++];
    keys_ = block.keys();
    lineHashes_ = block.lineHashes();
    room_ = block.capacity;
    inBlock_ = 0;
  }

  std::vector<Block> blocks_;
  LargeVector<Jump> jumps_;
  std::uint32_t count_ = 0;
  std::uint32_t lastLine_ = 0;
  // The block being filled: its arrays, its room and its lines so far.
  std::uint64_t* keys_ = nullptr;
  std::uint32_t* lineHashes_ = nullptr;
  std::uint32_t room_ = 0;
  std::uint32_t inBlock_ = 0;
  std::size_t nextBlock_ = 0;
};

}  // namespace calvetor::check
