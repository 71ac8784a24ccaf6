#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "records/layout/key_compare.hpp"

namespace calvetor::check {

using layout::CompareKeys;

// The key of the line before, kept until the next line's replaces it.
// The order and repeat rules keep one for every line they read: a short
// key is copied into the holder itself, which costs a fraction of a
// string's assignment; a longer one, which no record's key is, spills
// into a string.
class LastKey {
 public:
  void assign(std::string_view key) {
    size_ = key.size();
    if (size_ > kInline) {
      spilled_.assign(key);
    } else if (size_ >= 8) {
      // Eight bytes a step inline, the last step ending at the key's end,
      // rather than a call to memcpy of a length it must look at.
      for (std::size_t at = 0; at + 8 < size_; at += 8) {
        std::memcpy(inline_.data() + at, key.data() + at, 8);
      }
      std::memcpy(inline_.data() + size_ - 8, key.data() + size_ - 8, 8);
    } else {
      // An empty key may point nowhere: no byte is read.
      for (std::size_t at = 0; at < size_; ++at) inline_[at] = key[at];
    }
  }
  void clear() { size_ = 0; }
  std::string_view view() const {
    return size_ <= kInline ? std::string_view(inline_.data(), size_)
                            : std::string_view(spilled_);
  }

 private:
  static constexpr std::size_t kInline = 64;
  std::array<char, kInline> inline_{};
  std::size_t size_ = 0;
  std::string spilled_;
};

// The key of the line before, read where the line's prechecks left it
// while they stay, which is until the rules have taken every line of
// their batch: a copy per batch rather than one per line. Whoever lends
// a key keeps it (`keep`) before its bytes change.
class LentKey {
 public:
  LentKey() = default;
  // It may point into itself.
  LentKey(const LentKey&) = delete;
  LentKey& operator=(const LentKey&) = delete;

  void lend(std::string_view key) {
    view_ = key;
    lent_ = true;
  }
  void keep() {
    if (!lent_) return;
    kept_.assign(view_);
    view_ = kept_.view();
    lent_ = false;
  }
  void clear() {
    view_ = {};
    lent_ = false;
  }
  std::string_view view() const { return view_; }

 private:
  std::string_view view_;
  bool lent_ = false;
  LastKey kept_;
};

// A line's type, its two first columns, kept as one number to compare.
// A line shorter than two columns has a code of its own.
inline unsigned TypeCode(std::string_view type) {
  if (type.size() == 2) {
    return 1u << 16 | unsigned{static_cast<unsigned char>(type[0])} << 8 |
           static_cast<unsigned char>(type[1]);
  }
  auto code = static_cast<unsigned>(3 - type.size());
  for (const char c : type) code = code << 8 | static_cast<unsigned char>(c);
  return code;
}

}  // namespace calvetor::check
