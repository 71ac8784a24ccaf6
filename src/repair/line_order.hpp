#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "records/layout/order_key.hpp"

namespace calvetor::repair {

// The place of each line in the file the layout wants: 10, then 11, then
// the types in their order, each type's lines in the order of its keys
// (layout::OrderKey). A line of no record type keeps the place of the line
// before it, so it moves with that line.
class LineOrder {
 public:
  // The key of the line; lines stand in order when their keys do, and
  // keep their order when the keys are equal. The view lasts until the
  // next call.
  std::string_view keyOf(std::string_view line);

 private:
  // Built in place for every line: the rank, then the key inside its type.
  std::array<char, 1 + layout::OrderKeyText::kCapacity> key_{};
  std::size_t keySize_ = 0;
  layout::OrderKeyText typeKey_;
};

}  // namespace calvetor::repair
