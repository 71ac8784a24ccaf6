/*
 * Turns a line into bytes whose plain comparison gives its place: one rank character, then the key
 * inside its type.
 */
#include "repair/line_order.hpp"

#include <cstring>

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
      // key_ still holds the key of the last ranked line; before the first one, the view is empty.
      return {key_.data(), keySize_};
  }
  layout::FillOrderKey(line, typeKey_);
  const std::string_view typeKey = typeKey_.view();
  key_[0] = rank;
  std::memcpy(key_.data() + 1, typeKey.data(), typeKey.size());
  keySize_ = 1 + typeKey.size();
  return {key_.data(), keySize_};
}

}  // namespace calvetor::repair
