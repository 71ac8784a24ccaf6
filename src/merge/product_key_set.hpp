#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "records/layout/product_records.hpp"

namespace calvetor {

// The product keys of the origin's type-75 lines, kept side by side in one
// sorted array: far less memory than a hash table, no allocation per key.
// Files usually list their products in order, and then the array needs no
// sorting and successive searches run along the same few cache lines.
class ProductKeySet {
 public:
  static constexpr std::size_t kKeyLength = layout::kProductKey.width;

  explicit ProductKeySet(std::size_t expectedKeys);

  // `key` is at most kKeyLength characters long. Only before seal().
  void add(std::string_view key);
  // Ends the adding; the set can then be searched.
  void seal();
  bool contains(std::string_view key) const;

 private:
  struct StoredKey {
    std::string_view view() const { return {text.data(), size}; }

    std::array<char, kKeyLength> text;
    std::uint8_t size;
  };

  std::vector<StoredKey> keys_;
};

}  // namespace calvetor
