#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace calvetor::check {

// The lines of a run written down in their order, in case the run's order
// breaks and they must all be looked up: twelve bytes a line, its key's
// hash and its own. Their numbers mostly follow one another, so a number
// is kept only where it jumps. Blocks of a fixed size: a run of a million
// lines grows without copying the lines already kept.
class KeptLines {
 public:
  // Lines come with increasing numbers.
  void add(std::uint64_t key, std::uint32_t line, std::uint32_t lineHash) {
    if (count_ == 0 || line != lastLine_ + 1) jumps_.push_back({count_, line});
    if (blocks_.empty() || blocks_.back().keys.size() == kBlockLines) {
      Block& block = blocks_.emplace_back();
      block.keys.reserve(kBlockLines);
      block.lineHashes.reserve(kBlockLines);
    }
    blocks_.back().keys.push_back(key);
    blocks_.back().lineHashes.push_back(lineHash);
    lastLine_ = line;
    ++count_;
  }

  // Calls `visit(key, line, lineHash)` for every line, in order.
  template <typename Visit>
  void forEach(Visit visit) const {
    std::size_t jump = 0;
    std::uint32_t index = 0;
    std::uint32_t line = 0;
    for (const Block& block : blocks_) {
      for (std::size_t i = 0; i < block.keys.size(); ++i, ++index, ++line) {
        if (jump < jumps_.size() && jumps_[jump].index == index) {
          line = jumps_[jump++].line;
        }
        visit(block.keys[i], line, block.lineHashes[i]);
      }
    }
  }

 private:
  static constexpr std::size_t kBlockLines = std::size_t{1} << 16;
  struct Block {
    std::vector<std::uint64_t> keys;
    std::vector<std::uint32_t> lineHashes;
  };
  // From the line at `index` on, the numbers follow `line` one by one.
  struct Jump {
    std::uint32_t index;
    std::uint32_t line;
  };

  std::vector<Block> blocks_;
  std::vector<Jump> jumps_;
  std::uint32_t count_ = 0;
  std::uint32_t lastLine_ = 0;
};

}  // namespace calvetor::check
