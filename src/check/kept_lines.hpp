#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace calvetor::check {

// The lines of a run written down in their order, in case the run's order
// breaks and they must all be looked up: twelve bytes a line, its key's
// hash and its own. Their numbers mostly follow one another, so a number
// is kept only where it jumps. Blocks of a fixed size: a run of a million
// lines grows without copying the lines already kept, and the blocks
// serve the next run once cleared, without new pages from the system.
class KeptLines {
 public:
  // Lines come with increasing numbers.
  void add(std::uint64_t key, std::uint32_t line, std::uint32_t lineHash) {
    // Small enough to be inlined in the line's rules, the rest apart.
    const std::size_t inBlock = count_ % kBlockLines;
    if (inBlock == 0 || line != lastLine_ + 1) [[unlikely]]
      makeRoom(line);
    filling_->keys[inBlock] = key;
    filling_->lineHashes[inBlock] = lineHash;
    lastLine_ = line;
    ++count_;
  }

  std::size_t size() const { return count_; }
  // Forgets every line, keeping the blocks.
  void clear() {
    jumps_.clear();
    count_ = 0;
  }

  // Calls `visit(key, line, lineHash)` for every line, in order.
  template <typename Visit>
  void forEach(Visit visit) const {
    std::size_t jump = 0;
    std::uint32_t line = 0;
    for (std::uint32_t index = 0; index < count_; ++index, ++line) {
      if (jump < jumps_.size() && jumps_[jump].index == index) {
        line = jumps_[jump++].line;
      }
      const Block& block = *blocks_[index / kBlockLines];
      visit(block.keys[index % kBlockLines], line,
            block.lineHashes[index % kBlockLines]);
    }
  }

 private:
  static constexpr std::size_t kBlockLines = std::size_t{1} << 16;
  struct Block {
    std::uint64_t keys[kBlockLines];
    std::uint32_t lineHashes[kBlockLines];
  };
  // From the line at `index` on, the numbers follow `line` one by one.
  struct Jump {
    std::uint32_t index;
    std::uint32_t line;
  };

  // For line `line`, which does not follow the last one or begins a
  // block: notes a jump, takes the block.
  void makeRoom(std::uint32_t line) {
    if (count_ == 0 || line != lastLine_ + 1) jumps_.push_back({count_, line});
    if (count_ % kBlockLines != 0) return;
    const std::size_t block = count_ / kBlockLines;
    if (block == blocks_.size()) {
      blocks_.push_back(std::make_unique_for_overwrite<Block>());
    }
    filling_ = blocks_[block].get();
  }

  std::vector<std::unique_ptr<Block>> blocks_;
  std::vector<Jump> jumps_;
  std::uint32_t count_ = 0;
  std::uint32_t lastLine_ = 0;
  Block* filling_ = nullptr;  // the block the next line goes into
};

}  // namespace calvetor::check
