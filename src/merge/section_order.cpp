#include "merge/section_order.hpp"

#include "records/layout/field.hpp"
#include "records/layout/key_compare.hpp"

namespace calvetor {

void SectionOrders::note(std::size_t section, std::string_view line) {
  SectionOrder& order = sections_[section];
  // Once out of order, or of a type without order, a file's section keeps
  // the order it has: nothing more is worth learning about it.
  if (!order.inOrder) return;
  // A short line has no whole key, so no place among the others.
  layout::OrderKeyText key;
  if (line.size() < layout::kRecordWidth ||
      layout::FillOrderKey(line, key).empty()) {
    order.inOrder = false;
    return;
  }
  if (order.firstKey.view().empty()) {
    order.firstKey = key;
  } else if (layout::CompareKeys(key.view(), order.lastKey.view()) < 0) {
    order.inOrder = false;
    return;
  }
  order.lastKey = key;
}

}  // namespace calvetor
