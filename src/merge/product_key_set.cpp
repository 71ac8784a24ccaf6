/*
 * Collects fixed-width keys in one array and finds them by binary search, which is why all add()
 * calls must precede seal() and searches follow it.
 */
#include "merge/product_key_set.hpp"

#include <algorithm>
#include <functional>

namespace calvetor {

ProductKeySet::ProductKeySet(std::size_t expectedKeys) {
  keys_.reserve(expectedKeys);
}

void ProductKeySet::add(std::string_view key) {
  StoredKey& stored = keys_.emplace_back();
  // The cap keeps the copy inside the array; a longer key would be stored cut short.
  stored.size = static_cast<std::uint8_t>(std::min(key.size(), kKeyLength));
  std::copy_n(key.data(), stored.size, stored.text.data());
}

void ProductKeySet::seal() {
  // Equal keys may stay, since a search only asks for presence.
  if (!std::ranges::is_sorted(keys_, std::ranges::less{}, &StoredKey::view)) {
    std::ranges::sort(keys_, std::ranges::less{}, &StoredKey::view);
  }
}

bool ProductKeySet::contains(std::string_view key) const {
  return std::ranges::binary_search(keys_, key, std::ranges::less{},
                                    &StoredKey::view);
}

}  // namespace calvetor
