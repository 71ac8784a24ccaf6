#include "repair/line_order.hpp"

#include "records/layout/order_key.hpp"
#include "records/record_types.hpp"

namespace calvetor::repair {

std::string_view LineOrder::keyOf(std::string_view line) {
  const LineRoute route = RouteOf(line);
  char rank = 0;
  switch (route.lineClass) {
    case LineClass::Header10:
      rank = 'A';
      break;
    case LineClass::Header11:
      rank = 'B';
      break;
    case LineClass::Section:
      rank = static_cast<char>('C' + route.section);
      break;
    default:
      return key_;
  }
  layout::OrderKey(line, typeKey_);
  key_.assign(1, rank);
  key_ += typeKey_;
  return key_;
}

}  // namespace calvetor::repair
