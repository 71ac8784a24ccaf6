#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace calvetor::layout {

// A line's place in the order of its type, held where it is built: the
// merge builds one for every line it reads twice and the check once, and
// a key of a few dozen bytes costs no allocation and no test of room.
class OrderKeyText {
 public:
  // No order's key is longer; checked where the orders are listed.
  static constexpr std::size_t kCapacity = 40;

  void clear() { size_ = 0; }
  std::string_view view() const {
    return {reinterpret_cast<const char*>(bytes_.data()), size_};
  }

 private:
  friend std::string_view FillOrderKey(std::string_view line,
                                       OrderKeyText& key);

  // Left as they are until written: a key built for each line is not
  // cleared first. Unsigned, so that copying the bytes past the key is
  // well defined.
  std::array<unsigned char, kCapacity> bytes_;
  std::size_t size_ = 0;
};

// Builds into `key` the place of the line in the order the layout gives
// the lines of its type (documents by date, items by document and item,
// fiscal printer lines by day, equipment and subtype, products by code):
// two lines of one type stand in order when their keys do as strings
// (CompareKeys). Returns what the order is made of, in words as a finding
// gives them; empty, with an empty key, for a type without a known order.
// Meant for lines of full width, whose every key field is whole.
std::string_view FillOrderKey(std::string_view line, OrderKeyText& key);
// The same into a string, replacing what it holds.
std::string_view OrderKey(std::string_view line, std::string& key);

}  // namespace calvetor::layout
