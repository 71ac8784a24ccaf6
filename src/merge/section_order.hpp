#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "records/layout/order_key.hpp"
#include "records/record_types.hpp"

namespace calvetor {

// What one file's lines of a section say about the layout's order inside
// their type, as far as the index pass has read them.
struct SectionOrder {
  // Every line so far is of a type the layout orders, of full width, and
  // none comes before the line ahead of it (`layout::FillOrderKey`).
  bool inOrder = true;
  layout::OrderKeyText firstKey;
  layout::OrderKeyText lastKey;
};

// The order of each section's lines in one file, learnt line by line.
class SectionOrders {
 public:
  void note(std::size_t section, std::string_view line);

  const SectionOrder& operator[](std::size_t section) const {
    return sections_[section];
  }

 private:
  std::array<SectionOrder, kSectionCount> sections_{};
};

}  // namespace calvetor
