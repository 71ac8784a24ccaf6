#include "merge/section_order.hpp"

#include "records/layout/field.hpp"
#include "records/layout/order_key.hpp"

namespace calvetor {

void SectionOrders::note(std::size_t section, std::string_view line) {
  SectionOrder& order = sections_[section];
  // Once out of order, or of a type without order, a file's section keeps
  // the order it has: nothing more is worth learning about it.
  if (!order.inOrder) return;
  // A short line has no whole key, so no place among the others.
  if (line.size() < layout::kRecordWidth ||
      layout::OrderKey(line, key_).empty()) {
    order.inOrder = false;
    return;
  }
  if (order.firstKey.empty()) {
    order.firstKey = key_;
  } else if (key_ < order.lastKey) {
    order.inOrder = false;
    return;
  }
  order.lastKey.swap(key_);
}

}  // namespace calvetor
